# Shared by the end-to-end checks of the program on an X display, the Linux one's
# (x_session.sh) and the Windows one's under Wine (tests/windows/program_e2e.sh): starting the
# program and waiting for its window, and the user's ways of acting on it with real key and
# mouse events. The sourcing script sets `app` (the program), `log` (where its output goes)
# and, where the program runs under another, `runner` (that command, an array); and it has a
# `fail MESSAGE`. GEKALKA_E2E_PACE
# stretches every pause between the user's actions and the time given to end (1 unless told;
# Wine takes 1.5), as GEKALKA_E2E_PATIENCE stretches the waits for what the program shows.
# shellcheck shell=bash
source "$(dirname "${BASH_SOURCE[0]}")/wait_for.sh"

# SECONDS, times the pace.
paced() { awk -v seconds="$1" -v pace="${GEKALKA_E2E_PACE:-1}" 'BEGIN { print seconds * pace }'; }
pause() { sleep "$(paced "$1")"; }
key_delay=$(awk -v pace="${GEKALKA_E2E_PACE:-1}" 'BEGIN { printf "%d", 40 * pace }') # ms between keys

# The windows titled Гекалка on screen: the main window, and a notice or error box when up.
windows_up() { xdotool search --onlyvisible --name '^Гекалка$' 2>/dev/null | wc -l; }
windows_are() { [[ $(windows_up) -eq $1 ]]; }

runner=(${runner[@]+"${runner[@]}"})
pid=""
window=""
start() {
    "${runner[@]}" "$app" 2>>"$log" &
    pid=$!
    wait_for xdotool search --onlyvisible --name '^Гекалка$' || fail "no window titled Гекалка"
    window=$(xdotool search --onlyvisible --name '^Гекалка$' | head -n 1)
    # Keys go where the focus is, which the window manager gives a moment after it maps the
    # window: a key sent before then reaches no window (fluxbox's Alt+F4 under a slow start).
    wait_for window_active || fail "the window did not become the active one"
    # The window manager maps the window before the client has painted it.
    pause 0.5
}
window_active() { [[ $(xdotool getactivewindow 2>/dev/null) == "$window" ]]; }
# Waits for the program to end by ACTION, and for exit code 0.
finish() {
    local code=0
    for _ in $(seq "$(paced 100)"); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pid" 2>/dev/null && { kill "$pid"; fail "$1 did not end the program"; }
    wait "$pid" || code=$?
    pid=""
    [[ $code -eq 0 ]] || fail "$1 ended the program with code $code"
    echo "ok: $1 ends the program with exit code 0"
}
# The window's client area on the screen as "x y width height" in screen pixels.
client_geometry() {
    xwininfo -id "${1:-$window}" | awk '/Absolute upper-left X:/{x=$4}
        /Absolute upper-left Y:/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}
# A click at X Y of the window's client area; a frame drawn inside the window (Wine's for a tool
# window) offsets it by click_offset_x and click_offset_y.
click_offset_x=0
click_offset_y=0
click() {
    xdotool mousemove --window "$window" $(($1 + click_offset_x)) $(($2 + click_offset_y)) click 1
    pause 0.2
}
keys() { xdotool key --delay "$key_delay" "$@"; pause 0.2; }
type_text() { xdotool type --delay "$key_delay" "$1"; pause 0.2; }
clipboard() { xclip -o -selection clipboard; }
