#!/usr/bin/env bash
# The Debian package of the build tree, made once by CPack into OUTPUT_DIR for the checks that
# read it (debian_package, debian_package_reproducible): a package left there by an earlier
# run, of another version perhaps, goes first.
# Usage: make_package.sh BUILD_DIR OUTPUT_DIR
set -euo pipefail
build=$(realpath "$1")
output=$2
rm -rf "$output"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$output" >/dev/null
echo "ok: built $(cd "$output" && ls gekalka_*.deb)"
