#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cd build
# Tests that need a real window run inside one Xvfb server for the whole suite.
exec xvfb-run -a -s "-screen 0 1600x1200x24" ctest --output-on-failure -j 2
