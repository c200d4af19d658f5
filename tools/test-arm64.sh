#!/usr/bin/env bash
# The calculator on 64-bit ARM, from this x86-64 machine: installs the cross compiler,
# qemu-user and the arm64 development packages through Debian multiarch, cross-builds the
# whole project into build-arm64/, and runs under qemu-user what must give the same digits on
# every processor: the logic tests, the differential test against the exact reference, the
# fuzz corpora, and the arm64 program itself on Xvfb computing 208,14 / 54,9 / 2238. Then
# CPack makes the arm64 Debian package. tools/test.sh runs this after the native tests, and
# with --install-only at its start, when it installs everything.
set -euo pipefail
cd "$(dirname "$0")/.."

arm64=(qt6-base-dev qt6-base-private-dev libjpeg62-turbo-dev libgtest-dev libgmp-dev libgmpxx4ldbl libgl-dev libxcb1-dev
    libbenchmark-dev)
tools/install-deps.sh --architecture arm64 g++-aarch64-linux-gnu qemu-user file "${arm64[@]/%/:arm64}"
[[ ${1:-} == --install-only ]] && exit 0

# Only what runs here is built: the program with the texts its package holds, and the logic's
# tests (the window's suites run natively, on Windows and under the sanitizers). CPack then
# packages what was built, without building everything first.
cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=tools/cross/aarch64-linux-gnu.cmake \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
cmake --build build-arm64 -j"$(nproc 2>/dev/null || echo 2)" --target gekalka compressed_texts \
    logic_tests differential_test parse_decimal_fuzz format_general_fuzz parse_integer_fuzz
file build-arm64/gekalka | grep -q "ARM aarch64" || { echo "FAIL: build-arm64/gekalka is no arm64 program"; exit 1; }

# Everything runs a good deal slower under emulation: the window checks wait longer.
export GEKALKA_E2E_PATIENCE=3
ctest --test-dir build-arm64 --output-on-failure -j2 -L logic
# Verbose, so that the log shows the three results the arm64 window computed.
ctest --test-dir build-arm64 --verbose -R '^e2e_window$'

(cd build-arm64 && cpack -G DEB >/dev/null)
deb=$(ls build-arm64/gekalka_*_arm64.deb)
[[ $(dpkg-deb -f "$deb" Architecture) == arm64 ]] || { echo "FAIL: $deb is not for arm64"; exit 1; }
echo "ok: built $(basename "$deb"), depending on $(dpkg-deb -f "$deb" Depends | cut -c1-60)…"
