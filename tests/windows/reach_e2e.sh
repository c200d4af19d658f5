#!/usr/bin/env bash
# The whole window within reach on a small screen, for the Windows program under Wine: on a
# 1366 x 768 screen with a 40-pixel panel at the bottom (xclock standing for the taskbar, given
# a dock's strut, which Wine takes into the monitor's work area), started at 96, 120 and 144 dpi
# (LogPixels), the design scaled whole (its client area 839 x 590 times the scale) and the frame
# at its designed place where it fits the work area, else moved the least that brings it
# inside, its top-left corner first; on 1280 x 1024 at 96 dpi exactly at its designed place.
# Each screen is a virtual X server of its own with openbox, and a copy of the Wine prefix of
# tools/test-windows.sh with a server of its own: Wine takes the monitors from the display its
# server started on.
# Usage: reach_e2e.sh GEKALKA_EXE WINDOW_FACTS_EXE
set -euo pipefail
[[ -n ${E2E_TRACE:-} ]] && set -x
app=$(realpath "$1")
window_facts=$(realpath "$2")
: "${WINEPREFIX:?reach_e2e.sh copies the Wine prefix of tools/test-windows.sh}"
here=$(dirname "$(realpath "$0")")
source "$here/under_wine.sh"
source "$here/../e2e/wait_for.sh"
source "$here/../e2e/panel.sh"

if [[ -z ${GEKALKA_REACH_SCREEN:-} ]]; then
    for screen in 1366x768 1280x1024; do
        GEKALKA_REACH_SCREEN=$screen "$here/../e2e/virtual_x.sh" -screen 0 "${screen}x24" -- \
            "$0" "$@"
    done
    exit
fi

work=$(mktemp -d)
log=$work/log
pid="" wm=""
fail() {
    echo "FAIL: $*" >&2
    cat "$log" >&2 2>/dev/null || true
    exit 1
}
# The program, the panel and the window manager go, asked first and then forced (a window
# manager may ignore the request while it is busy), and the prefix's server with them.
end() {
    end_processes 3 $pid $panel $wm
    WINEPREFIX=$work/prefix wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap end EXIT
# Linked, not copied, but for the registry, which the server writes anew.
cp -al "$WINEPREFIX" "$work/prefix"
for registry in "$WINEPREFIX"/*.reg; do
    cp --remove-destination "$registry" "$work/prefix/"
done
export WINEPREFIX=$work/prefix
openbox >/dev/null 2>&1 &
wm=$!
wait_for xprop -root _NET_SUPPORTING_WM_CHECK || fail "openbox did not start"
read -r screen_width screen_height <<<"${GEKALKA_REACH_SCREEN/x/ }"
work_height=$screen_height
if [[ $GEKALKA_REACH_SCREEN == 1366x768 ]]; then
    work_height=$((screen_height - 40))
    start_panel "$screen_width" "$screen_height"
    dpis=(96 120 144)
else
    dpis=(96)
fi

for dpi in "${dpis[@]}"; do
    "${run[@]}" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
        >/dev/null 2>&1 || fail "LogPixels could not be set to $dpi"
    "${run[@]}" "$app" 2>>"$log" &
    pid=$!
    facts() { "${run[@]}" "$window_facts" Гекалка 2>/dev/null | tr -d '\r'; }
    wait_for facts || fail "no window Гекалка at $dpi dpi"
    sleep 1 # placed once shown
    read -r x y width height client_width client_height _ < <(facts)
    client=$(awk -v s="$dpi" 'function r(v) { return int(v * s / 96 + 0.5) } BEGIN { print r(839) " x " r(590) }')
    [[ "$client_width x $client_height" == "$client" ]] ||
        fail "at $dpi dpi the client area is $client_width x $client_height, not $client"
    # The designed place, or the least move into the work area, its top-left corner first.
    want_x=$((214 + width > screen_width ? screen_width - width : 214))
    want_y=$((158 + height > work_height ? work_height - height : 158))
    ((want_x < 0)) && want_x=0
    ((want_y < 0)) && want_y=0
    [[ "$x,$y" == "$want_x,$want_y" ]] ||
        fail "at $dpi dpi the frame, $width x $height, is at $x,$y, not $want_x,$want_y, in a work area of $screen_width x $work_height"
    echo "ok: on $screen_width x $screen_height with a work area $work_height high, at $dpi dpi" \
        "the client area is $client, the frame of $width x $height at $x,$y"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=""
done
