#!/usr/bin/env bash
# Builds the fuzz targets with clang-14's libFuzzer (AddressSanitizer and UndefinedBehavior-
# Sanitizer on) into build-fuzz/ and runs one target for the given time in one process,
# starting from its committed corpus. New inputs go to build-fuzz/corpus/TARGET; a crash or
# a wrong result leaves its input in build-fuzz/findings/ (add it to fuzz/corpus/TARGET once
# it is fixed).
# Usage: tools/fuzz.sh TARGET SECONDS   (TARGET: parse_decimal, format_general, parse_integer)
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ $# -ne 2 ]]; then
    echo "usage: $0 TARGET SECONDS" >&2
    exit 2
fi
target=$1 seconds=$2
tools/install-deps.sh clang-14 libclang-rt-14-dev # libFuzzer
cmake -S . -B build-fuzz -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DGEKALKA_FUZZ=ON >/dev/null
cmake --build build-fuzz --target "${target}_fuzz" -j1
mkdir -p "build-fuzz/corpus/$target" build-fuzz/findings
exec "build-fuzz/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/${target}-" \
    "build-fuzz/corpus/$target" "fuzz/corpus/$target"
