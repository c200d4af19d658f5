#!/usr/bin/env bash
# Two builds of the Windows program from one commit hand out the same bytes: the stripped
# gekalka.exe, the portable zip and the installer of BUILD_DIR, and those of a build made now
# from the same sources and settings in a folder of another name and depth, with the same
# Windows libraries. The program names neither folder, nor the sources', nor the cache folder
# the Windows libraries were built in.
# Usage: reproducible_test.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
sources=$(cached CMAKE_HOME_DIRECTORY)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

other=$work/another/build-folder
cmake -S "$sources" -B "$other" -G "$(cached CMAKE_GENERATOR)" -DBUILD_TESTING=OFF \
    -DCMAKE_BUILD_TYPE="$(cached CMAKE_BUILD_TYPE)" \
    -DCMAKE_TOOLCHAIN_FILE="$(cached CMAKE_TOOLCHAIN_FILE)" \
    -DGEKALKA_WINDOWS_PREFIX="$(cached GEKALKA_WINDOWS_PREFIX)" >/dev/null
cmake --build "$other" -j"$(nproc 2>/dev/null || echo 2)" --target installer portable_zip >/dev/null

shipped=packaging/windows/shipped/gekalka.exe
for file in "$shipped" "$(cd "$build" && ls gekalka-*-portable.zip)" \
    "$(cd "$build" && ls gekalka-*-setup.exe)"; do
    if ! cmp "$build/$file" "$other/$file"; then
        if [[ $file == *.exe ]]; then
            diff <(x86_64-w64-mingw32-objdump -p "$build/$file") \
                <(x86_64-w64-mingw32-objdump -p "$other/$file") | head -20 || true
        fi
        fail "$file differs between the builds in $build and in $other"
    fi
    echo "ok: $file the same from $build and $other: $(sha256sum <"$build/$file" | cut -c1-16)"
done
libraries=$(dirname "$(cached GEKALKA_WINDOWS_PREFIX)")
for path in "$build" "$other" "$sources" "$libraries"; do
    ! grep -qaF "$path" "$build/$shipped" || fail "$shipped names $path"
done
echo "ok: $shipped names neither build folder, nor $sources, nor $libraries"
