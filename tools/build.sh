#!/usr/bin/env bash
# Installs what is missing, then configures and builds everything into build/: the calculator,
# its tests and its benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
# With its tests, also where tools/run.sh configured the folder without them.
cmake -S . -B build -DBUILD_TESTING=ON
cmake --build build -j"$(nproc 2>/dev/null || echo 2)"
