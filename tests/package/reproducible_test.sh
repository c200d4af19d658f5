#!/usr/bin/env bash
# Two builds of the Debian package from one commit are the same byte for byte, as Debian's
# reproducible builds ask of every package: the package of BUILD_DIR, which make_package.sh
# left in PACKAGE_DIR, and the package of a build made now, from the same sources and
# configuration, in a folder of another name and depth. Their timestamps are
# SOURCE_DATE_EPOCH, the commit's date unless given. Where they differ, diffoscope (installed
# only then) names the difference.
# Usage: reproducible_test.sh BUILD_DIR PACKAGE_DIR
set -euo pipefail
build=$(realpath "$1")
ours=$(ls "$2"/gekalka_*.deb)
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
sources=$(cached CMAKE_HOME_DIRECTORY)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The other build has only what the package holds: the program, its texts and icons; for the
# same processor (a cross build's toolchain file), with the same compiler and build type.
other=$work/another/build-folder
settings=(-DCMAKE_BUILD_TYPE="$(cached CMAKE_BUILD_TYPE)"
    -DCMAKE_CXX_COMPILER="$(cached CMAKE_CXX_COMPILER)")
toolchain=$(cached CMAKE_TOOLCHAIN_FILE)
[[ -n $toolchain ]] && settings+=(-DCMAKE_TOOLCHAIN_FILE="$toolchain")
cmake -S "$sources" -B "$other" "${settings[@]}" -DBUILD_TESTING=OFF >/dev/null
cmake --build "$other" -j2 >/dev/null

cpack -G DEB --config "$other/CPackConfig.cmake" -B "$work/package" >/dev/null
packages=("$ours" "$(ls "$work"/package/gekalka_*.deb)")
if cmp "${packages[@]}"; then
    echo "ok: built in $build and in $other, the packages are the same:"
    sha256sum "${packages[@]}"
    exit
fi
"$sources/tools/install-deps.sh" diffoscope-minimal >&2
diffoscope --text - --max-text-report-size 100000 "${packages[@]}" || true
echo "FAIL: the packages built in $build and in $other differ"
exit 1
