#!/usr/bin/env bash
# The built program on a real X server (Xvfb) with a window manager (openbox), driven by
# real key and mouse events: it maps "Гекалка" with an 839 x 590 client area at its place,
# computes the first worked example, and exits with 0 through Alt+F4 and through "Выход".
# Usage: window_e2e.sh PATH_TO_GEKALKA
set -euo pipefail
[[ -n ${E2E_TRACE:-} ]] && set -x

app=$(realpath "$1")
if [[ -z ${GEKALKA_E2E_DISPLAY:-} ]]; then
    exec env GEKALKA_E2E_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi

log=$(mktemp)
shot=${TMPDIR:-/tmp}/gekalka-e2e-failure.png
fail() {
    echo "FAIL: $*" >&2
    cat "$log" >&2
    if command -v xwd >/dev/null && command -v pnmtopng >/dev/null; then
        xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$shot" 2>/dev/null &&
            echo "the screen at the failure: $shot" >&2
    fi
    exit 1
}
# Waits up to ten seconds for a command to succeed.
wait_for() { for _ in $(seq 100); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done; return 1; }

export LC_ALL=C.UTF-8 XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
openbox >/dev/null 2>&1 &
wm=$!
pid=""
trap 'kill $wm $pid 2>/dev/null || true' EXIT
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }
wait_for wm_running || fail "openbox did not start"

window=""
start() {
    "$app" 2>>"$log" &
    pid=$!
    wait_for xdotool search --onlyvisible --name '^Гекалка$' || fail "no window titled Гекалка"
    window=$(xdotool search --onlyvisible --name '^Гекалка$' | head -n 1)
    # The window manager maps the window before the client has painted it.
    sleep 0.5
}
finish() {
    local code=0
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pid" 2>/dev/null && { kill "$pid"; fail "$1 did not end the program"; }
    wait "$pid" || code=$?
    [[ $code -eq 0 ]] || fail "$1 ended the program with code $code"
    echo "ok: $1 ends the program with exit code 0"
}
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.2; }
field_text() {  # what a field shows, copied as a user would copy it
    click "$1" "$2"
    xdotool key --clearmodifiers ctrl+a ctrl+c
    sleep 0.2
    xclip -o -selection clipboard
}

start
read -r x y width height < <(xwininfo -id "$window" | awk '/Absolute upper-left X:/{x=$4}
    /Absolute upper-left Y:/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}')
[[ "$width x $height" == "839 x 590" ]] || fail "client area is $width x $height"
read -r left _ top _ < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
[[ "$((x - left)),$((y - top))" == "214,158" ]] || fail "outer corner at $((x - left)),$((y - top))"
echo "ok: window Гекалка, client area 839 x 590, outer corner at 214,158"

xdotool type --delay 30 "208,14"            # the caret starts in the consumption field
click 130 292 && xdotool type --delay 30 "54,9"
click 440 160 && xdotool key Down           # the first tariff, 2238
click 156 456                               # Рассчитать
perMetre=$(field_text 220 340)
perFlat=$(field_text 220 388)
total=$(field_text 632 540)
[[ "$perMetre|$perFlat|$total" == "0,0291954216461875|1,60282864837569|3587,1305150648" ]] ||
    fail "results $perMetre | $perFlat | $total"
echo "ok: example 1 gives $perMetre, $perFlat, $total"

xdotool key alt+F4                          # to the window manager, as a user presses it
finish "Alt+F4"

start
click 96 544                                # Выход
finish "Выход"

if env -u DISPLAY -u WAYLAND_DISPLAY "$app" 2>"$XDG_RUNTIME_DIR/err"; then
    fail "started without a display"
fi
grep -q "xvfb-run" "$XDG_RUNTIME_DIR/err" || fail "no hint at xvfb-run without a display"
echo "ok: without a display it says so and names xvfb-run"
