#!/usr/bin/env bash
# The Windows program under Wine, used as a person would, on the X display and in the Wine
# prefix of tools/test-windows.sh: its window at its place and size, 208,14 / 54,9 / 2238 typed
# with real key events and the three results read back through the clipboard, the notice for
# Enter in an empty field, silent, the error box for the tariff's prompt left in place, with the
# system's stop sound once (no screen reader listens here; screen_reader_e2e.sh has one), the
# decimal symbol changed in the regional settings while it runs (the next calculation reads
# and writes "."; set back, ","; the entries pasted, as the fields take no point from the
# keyboard), and «Выход» ending it with exit code 0.
# Usage: program_e2e.sh GEKALKA_EXE SET_DECIMAL_SYMBOL_EXE WINDOW_FACTS_EXE SYSTEM_COMMAND_EXE
set -euo pipefail
[[ -n ${E2E_TRACE:-} ]] && set -x
app=$1
set_symbol=$2
window_facts=$3
system_command=$4
: "${DISPLAY:?program_e2e.sh runs on the X display of tools/test-windows.sh}"
source "$(dirname "$0")/under_wine.sh"

log=$(mktemp)
shot=${TMPDIR:-/tmp}/gekalka-wine-failure.png
fail() {
    echo "FAIL: $*" >&2
    log_without_relay >&2
    if [[ -n $window ]] && command -v pnmtopng >/dev/null; then
        xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$shot" 2>/dev/null &&
            echo "the screen at the failure: $shot" >&2
    fi
    exit 1
}
source "$(dirname "$0")/system_sounds.sh"
runner=(env "${sounds_recorded[@]}" "${run[@]}")
source "$(dirname "$0")/../e2e/window_actions.sh"
source "$(dirname "$0")/wine_window.sh"
end() {
    [[ -n $pid ]] && kill "$pid" 2>/dev/null
    rm -f "$log"
}
trap end EXIT

# Types TEXT into the entry field at X Y in place of what it holds.
retype() {
    click "$1" "$2"
    keys Home shift+End BackSpace
    type_text "$3"
}
# Puts TEXT into the entry field at X Y in place of what it holds, through the clipboard and
# Shift+Insert: the fields take no point from the keyboard.
repaste() {
    printf '%s' "$3" | xclip -selection clipboard
    click "$1" "$2"
    keys Home shift+End shift+Insert
}
# What a result field shows, selected whole and copied as a user does.
copied() {
    printf '' | xclip -selection clipboard
    click "$1" "$2"
    keys ctrl+a ctrl+c
    xclip -o -selection clipboard 2>/dev/null || true
}
results() { echo "$(copied 220 340) | $(copied 220 388) | $(copied 632 540)"; }
calculate() { click 156 456; }
box_closes() {
    keys Return
    wait_for windows_are 1 || fail "the $1 did not close on Enter"
}

# A Russian user's decimal symbol, whatever a check before left.
"${run[@]}" "$set_symbol" , || fail "the decimal symbol could not be set to ,"
listen_to_sounds
start
# Windows' own frame: its outer corner where the program put it, the client area of the design,
# a tool window's small caption with its close box alone, and a minimise box for the taskbar
# entry and the window menu, which the caption does not show.
read_window_facts
[[ "$frame_x,$frame_y $client_width x $client_height" == "214,158 839 x 590" ]] ||
    fail "Windows has the frame's outer corner at $frame_x,$frame_y and a client area of" \
        "$client_width x $client_height"
[[ "$sizing$maximise$minimise$close$tool$taskbar" == 001111 ]] ||
    fail "sizing border $sizing, maximise box $maximise, minimise box $minimise, close box" \
        "$close, tool window $tool, on the taskbar $taskbar"
echo "ok: Windows has the frame's outer corner at 214,158, a client area of 839 x 590, no" \
    "sizing border or maximise box, a minimise box, a close box, a tool window's caption," \
    "and the window on the taskbar"
offset_clicks_to_the_client_area

# The taskbar entry's and the window menu's Minimize and Restore. DefWindowProc minimises on
# SC_MINIMIZE whether or not the style has WS_MINIMIZEBOX: that the taskbar offers it rests on
# the minimise box checked above.
"${run[@]}" "$system_command" Гекалка minimize || fail "no minimise request reached the window"
minimised() { read_window_facts && [[ $iconic == 1 ]]; }
wait_for minimised || fail "SC_MINIMIZE left the window as it was"
"${run[@]}" "$system_command" Гекалка restore || fail "no restore request reached the window"
restored() { read_window_facts && [[ $iconic == 0 && "$frame_x,$frame_y" == 214,158 ]]; }
wait_for restored || fail "after SC_RESTORE the window is iconic $iconic, at $frame_x,$frame_y"
[[ "$client_width x $client_height" == "839 x 590" ]] ||
    fail "after SC_RESTORE the client area is $client_width x $client_height"
echo "ok: SC_MINIMIZE minimises the window, SC_RESTORE brings it back at 214,158 with 839 x 590"
wait_for window_active || { xdotool windowactivate "$window"; wait_for window_active; } ||
    fail "the restored window did not become the active one"
offset_clicks_to_the_client_area

mark_sounds
keys Return # in the empty consumption field, where the caret starts
wait_for windows_are 2 || fail "no notice on Enter in an empty field"
box_closes notice
[[ -z $(sounds_since) ]] || fail "the notice asked Windows for the sounds $(sounds_since)"
echo "ok: Enter in the empty field shows the notice, which plays no sound"

type_text "208,14"
retype 130 292 "54,9"
mark_sounds
calculate # with the tariff's prompt still in its selector
wait_for windows_are 2 || fail "no error box for the tariff's prompt"
box_closes "error box"
[[ $(sounds_since) == "MessageBeep(00000010)" ]] ||
    fail "the error box asked Windows for the sounds «$(sounds_since)», not for the stop sound once"
echo "ok: the tariff's prompt left in place shows the error box, with the system's stop sound" \
    "once (MessageBeep(MB_ICONHAND))"

click 440 160 && keys Down # the first tariff, 2238
calculate
shown=$(results)
[[ $shown == "0,0291954216461875 | 1,60282864837569 | 3587,1305150648" ]] || fail "results $shown"
echo "ok: 208,14 / 54,9 / 2238 gives $shown"

# The decimal symbol SYMBOL set in the regional settings while the program runs: the next
# calculation reads the entries written with it and writes the results with it.
calculate_with_symbol() {
    local symbol=$1 shown
    "${run[@]}" "$set_symbol" "$symbol" || fail "the decimal symbol could not be set to $symbol"
    repaste 128 244 "208${symbol}14"
    repaste 130 292 "54${symbol}9"
    calculate
    shown=$(results)
    [[ $shown == "0${symbol}0291954216461875 | 1${symbol}60282864837569 | 3587${symbol}1305150648" ]] ||
        fail "with the decimal symbol $symbol the results are $shown"
    echo "ok: with the decimal symbol $symbol set meanwhile," \
        "208${symbol}14 / 54${symbol}9 / 2238 gives $shown"
}
calculate_with_symbol .
calculate_with_symbol , # and back

click 96 544 # Выход
finish "Выход"
