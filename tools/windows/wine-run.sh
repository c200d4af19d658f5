#!/usr/bin/env bash
# Runs a program of the Windows build under Wine: the tests' emulator, as qemu-user is the arm64
# build's. It runs in the Wine prefix and on the X display that tools/test-windows.sh set up
# (WINEPREFIX, DISPLAY), under the regional format the prefix was made with: Wine takes the
# user's regional settings from LC_ALL, and a process started under another one would rewrite
# them for every later one.
# Usage: wine-run.sh PROGRAM.exe [ARGUMENT...]
set -euo pipefail
: "${WINEPREFIX:?wine-run.sh runs in the Wine prefix tools/test-windows.sh sets up}"
: "${GEKALKA_WINE_LOCALE:?wine-run.sh needs the regional format of the Wine prefix}"
export LC_ALL=$GEKALKA_WINE_LOCALE WINEDEBUG=${WINEDEBUG:--all}
exec wine "$@"
