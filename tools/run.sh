#!/usr/bin/env bash
# Sets up, builds and starts the calculator.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build.sh
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
    echo "Built build/gekalka, but there is no display to show its window on (DISPLAY is not set)." >&2
    echo "Run it from a desktop session, or on a virtual X server: xvfb-run build/gekalka" >&2
    exit 1
fi
exec build/gekalka
