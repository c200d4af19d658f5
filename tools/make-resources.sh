#!/usr/bin/env bash
# Builds tools/draw_resources and redraws the emblem, the window icons and the Windows icon
# file in resources/.
set -euo pipefail

tools_dir="$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")" && pwd)"
root_dir="$(cd -- "$tools_dir/.." && pwd)"
build_dir="$root_dir/build/tools-draw-resources"

cmake -S "$tools_dir/draw_resources" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release
# One job only: the machine is shared with other builds.
cmake --build "$build_dir" -j1

# Drawing needs no display; the offscreen platform still provides fonts.
# Extra arguments (for example --preview /tmp/emblem.png) go to the program.
QT_QPA_PLATFORM=offscreen "$build_dir/draw_resources" "$@" "$root_dir/resources"
