#!/usr/bin/env bash
# Sets up, builds and runs every test: the logic, the window (offscreen) and end to end on Xvfb;
# then builds everything again with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs every test there too, failing on any report; then, on x86-64,
# cross-builds for arm64 into build-arm64/ and runs the logic and the program there under
# qemu-user (tools/test-arm64.sh), and cross-builds for Windows into build-windows/ and runs
# the tests, the program and its installer there under Wine (tools/test-windows.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build.sh
ctest --test-dir build --output-on-failure -j2

cmake -S . -B build-asan -DGEKALKA_SANITIZE=ON
cmake --build build-asan -j"$(nproc 2>/dev/null || echo 2)"
# Leaks are reported too; tools/lsan.supp names the few inside system libraries and why.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Everything runs slower under the sanitizers: the end-to-end checks wait longer for windows.
export GEKALKA_E2E_PATIENCE=3
ctest --test-dir build-asan --output-on-failure -j2

if [[ $(uname -m) == x86_64 ]]; then
    unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS GEKALKA_E2E_PATIENCE
    tools/test-arm64.sh
    tools/test-windows.sh
fi
