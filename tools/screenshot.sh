#!/usr/bin/env bash
# Makes the README's screenshot: the built calculator on Xvfb under openbox, after the first
# worked example, saved as docs/screenshot.png. Usage: tools/screenshot.sh [OUTPUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-docs/screenshot.png}")
if [[ -z ${GEKALKA_SCREENSHOT_DISPLAY:-} ]]; then
    [[ -x build/gekalka ]] || tools/build.sh
    exec env GEKALKA_SCREENSHOT_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$out"
fi

export LC_ALL=C.UTF-8 XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
openbox >/dev/null 2>&1 &
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" && break; sleep 0.1; done
build/gekalka &
app=$!
trap 'kill $app 2>/dev/null || true' EXIT
for _ in $(seq 100); do xdotool search --onlyvisible --name '^Гекалка$' >/dev/null && break; sleep 0.1; done
window=$(xdotool search --onlyvisible --name '^Гекалка$' | head -n 1)
sleep 0.5
xdotool type --delay 30 "208,14"
xdotool mousemove --window "$window" 130 292 click 1 && xdotool type --delay 30 "54,9"
xdotool mousemove --window "$window" 440 160 click 1 && xdotool key Down
xdotool mousemove --window "$window" 156 456 click 1
xdotool mousemove 1200 780                  # the pointer out of the picture
sleep 0.5
# The window manager's frame around the window: the ancestor just below the root.
root=$(xwininfo -root | awk '/Window id:/{print $4}')
frame=$window
while parent=$(xwininfo -tree -id "$frame" | awk '/Parent window id:/{print $4}') &&
    [[ $parent != "$root" && $parent != 0x0 ]]; do
    frame=$parent
done
mkdir -p "$(dirname "$out")"
xwd -id "$frame" -silent | xwdtopnm 2>/dev/null | pnmtopng >"$out"
echo "wrote $out"
