#!/usr/bin/env bash
# Installs what is missing, builds, and starts the application with a
# simulated microscope (a stage micrometer under the lens) attached.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec ./build/orvelle-sim "$@"
