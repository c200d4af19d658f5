#!/usr/bin/env bash
# The whole window within reach on a small screen, for the Windows program under Wine: on a
# 1366 x 768 screen with a 40-pixel panel at the bottom (xclock standing for the taskbar, given
# a dock's strut, which Wine takes into the monitor's work area), started at 96, 120 and 144 dpi
# (LogPixels), the design scaled whole (its client area 839 x 590 times the scale) where its
# frame fits the work area, else laid out at the largest scale that fits, and the frame at its
# designed place where it fits, else moved the least that brings it inside, its top-left
# corner first. That the frame stays exactly at its designed place where it fits,
# program_e2e.sh shows: on the stage's 1280 x 800 screen at 96 dpi it asserts the frame's
# corner at 214,158 around a client area of 839 x 590.
# The screen is a virtual X server of its own with openbox, and a copy of the Wine prefix of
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

screen_width=1366 screen_height=768
if [[ -z ${GEKALKA_REACH_ON_ITS_SCREEN:-} ]]; then
    GEKALKA_REACH_ON_ITS_SCREEN=1 exec "$here/../e2e/virtual_x.sh" \
        -screen 0 "${screen_width}x${screen_height}x24" -- "$0" "$@"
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
start_panel "$screen_width" "$screen_height"

# Whether Windows has the client area and the frame's corner as wanted ($want), once the
# program has placed the frame, by a SetWindowPos it queues once the window is shown; what it
# has goes to shown.
placed() {
    local x y width height client_width client_height
    read -r x y width height client_width client_height _ < <(
        "${run[@]}" "$window_facts" Гекалка 2>/dev/null | tr -d '\r') || return 1
    shown="$client_width x $client_height, the frame at $x,$y"
    [[ $shown == "$want" ]] && shown+=" and $width x $height"
}

# For each scale: the client area and the frame's outer corner in the work area of 1366 x 728,
# worked out once from the frame Wine gives the window's tool caption: 3 px at each side and
# below, and above 19 px at 96 dpi, 23 at 120, 27 at 144. At 96 dpi the frame of 845 x 612 at
# 214,158 would reach below the panel's top: its bottom comes to it, at 116. At 120 dpi the
# design, 1049 x 738 in a frame of 1055 x 764, cannot fit the work area: it takes the largest
# scale that fits, a line of 15 px instead of 16.25, 968 x 681, and its frame of 974 x 707
# comes up to 21. At 144 dpi, 1259 x 885 in 1265 x 915, the same line fits as the largest,
# 968 x 681 again (at a line of 16 px, 1032 x 726, it would not), its frame of 974 x 711 up
# to 17.
cases=(
    "96 839 x 590 214,116"
    "120 968 x 681 214,21"
    "144 968 x 681 214,17"
)
for case in "${cases[@]}"; do
    read -r dpi client_width client_height corner <<<"${case/ x / }"
    want="$client_width x $client_height, the frame at $corner"
    "${run[@]}" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
        >/dev/null 2>&1 || fail "LogPixels could not be set to $dpi"
    "${run[@]}" "$app" 2>>"$log" &
    pid=$!
    shown=""
    wait_for placed ||
        fail "at $dpi dpi the client area is ${shown:-not known: no window Гекалка}, not $want"
    echo "ok: on $screen_width x $screen_height with a panel of 40 px, at $dpi dpi the client" \
        "area is $shown"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=""
done
