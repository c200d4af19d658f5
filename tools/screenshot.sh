#!/usr/bin/env bash
# Makes the README's screenshot: the built calculator on Xvfb under openbox, after it computed
# 208,14 / 54,9 / 2238, saved as docs/screenshot.png. Usage: tools/screenshot.sh [OUTPUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
# The session below runs this script again on its own X server, with the program as the
# only argument; the picture's path goes with it in the environment.
if [[ -z ${GEKALKA_SCREENSHOT_OUT:-} ]]; then
    GEKALKA_SCREENSHOT_OUT=$(realpath -m "${1:-docs/screenshot.png}")
    export GEKALKA_SCREENSHOT_OUT
    [[ -x build/gekalka ]] || tools/build.sh
fi
out=$GEKALKA_SCREENSHOT_OUT

source tests/e2e/x_session.sh build/gekalka
start
type_text "208,14"
click 130 292 && type_text "54,9"
click 440 160 && keys Down
click 156 456
xdotool mousemove 1200 780 # the pointer out of the picture
sleep 0.5
frame=$(frame_window) # the window manager's frame around the window
mkdir -p "$(dirname "$out")"
xwd -id "$frame" -silent | xwdtopnm 2>/dev/null | pnmtopng >"$out"
echo "wrote $out"
