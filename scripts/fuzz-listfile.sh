#!/usr/bin/env bash
# Builds the list-file fuzzer with clang (libFuzzer and AddressSanitizer)
# into build-fuzz/ and runs it for the given number of seconds (default 60).
# Exits 0 when the fuzzer found nothing. Leak detection is off: libraries
# loaded on the way (fontconfig among them) keep a few bytes until exit, and
# the check at exit would report them as a crash.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
command -v clang++ >/dev/null || apt-get install -y -qq clang
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DORVELLE_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target listfile_fuzzer
# A seed list naming one file the harness creates: a count, the path in
# UTF-16 big-endian, a null caption.
mkdir -p build-fuzz/corpus
seed() {
    local path=$1
    printf '\x00\x00\x00\x01\x00\x00\x00'
    printf "\\x$(printf '%02x' $((${#path} * 2)))"
    for ((i = 0; i < ${#path}; i++)); do printf '\x00%s' "${path:i:1}"; done
    printf '\xff\xff\xff\xff'
}
seed /tmp/orvelle-fuzz-a.jpg > build-fuzz/corpus/seed
export ASAN_OPTIONS=detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}
build-fuzz/tests/listfile_fuzzer -max_total_time="${1:-60}" -rss_limit_mb=1024 \
    -detect_leaks=0 -artifact_prefix=build-fuzz/ \
    -print_final_stats=1 build-fuzz/corpus
