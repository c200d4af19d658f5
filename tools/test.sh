#!/usr/bin/env bash
# Sets up, builds and runs every test: the logic, the window (offscreen) and end to end on Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build.sh
ctest --test-dir build --output-on-failure -j2
