#!/usr/bin/env bash
# Sets up, builds and starts the calculator: installs what building and running it needs (not
# what the tests need), builds the program alone into build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
echo "Checking the Debian packages the calculator needs (tools/install-deps.sh --program)"
tools/install-deps.sh --program
# A build folder of its own configures without the tests, whose libraries are not installed
# here; one that tools/test.sh or tools/build.sh configured keeps its tests.
settings=()
[[ -f build/CMakeCache.txt ]] || settings=(-DBUILD_TESTING=OFF)
echo "Building the calculator into build/ (cmake --build build --target gekalka)"
start=$SECONDS
cmake -S . -B build "${settings[@]}" >/dev/null
cmake --build build --target gekalka -j"$(nproc 2>/dev/null || echo 2)"
echo "Built build/gekalka in $((SECONDS - start)) s"
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
    echo "Built build/gekalka, but there is no display to show its window on (DISPLAY is not set)." >&2
    echo "Run it from a desktop session, or on a virtual X server: xvfb-run build/gekalka" >&2
    exit 1
fi
exec build/gekalka
