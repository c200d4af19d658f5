#!/usr/bin/env bash
# The whole window within reach on a small screen, under openbox on Xvfb: on the most common
# laptop screen, 1366 x 768 with a 40-pixel panel at the bottom (xclock standing for a taskbar,
# given a dock's strut), the design at a scale whose frame does not fit the work area is laid
# out at the largest scale that fits, and the frame, where it does not fit at its designed
# place, moves the least that brings it inside, its top-left corner first. Started at each
# scale, and with the scale changed while the program runs, as a desktop's settings change
# Xft/DPI through XSETTINGS (served here by xsettingsd from a file it reads again on SIGHUP).
# Usage: GEKALKA_E2E_SCREEN=1366x768 reach_e2e.sh PATH_TO_GEKALKA
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/panel.sh"

read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
[[ "$screen_width x $screen_height" == "1366 x 768" ]] ||
    fail "a screen of $screen_width x $screen_height, not the 1366 x 768 of the check"
start_panel "$screen_width" "$screen_height"
settings=$XDG_RUNTIME_DIR/xsettingsd.conf
serve_dpi() { echo "Xft/DPI $(($1 * 1024))" >"$settings"; }
serve_dpi 96
xsettingsd -c "$settings" 2>"$XDG_RUNTIME_DIR/xsettingsd.log" &
xsettings=$!
trap 'kill $panel $xsettings 2>/dev/null; end_session' EXIT
wait_for grep -q "Took ownership" "$XDG_RUNTIME_DIR/xsettingsd.log" || fail "no xsettingsd"

# Whether the client area and the frame's corner are as wanted ($want); what they are goes to
# shown.
placed() {
    local x y width height
    read -r x y _ _ < <(client_geometry "$(frame_window)")
    read -r _ _ width height < <(client_geometry)
    shown="$width x $height, the frame at $x,$y"
    [[ $shown == "$want" ]]
}
expect() {
    want="$2 x $3, the frame at $4"
    wait_for placed || fail "$1: the client area is $shown, not $want"
    echo "ok: on 1366 x 768 with a panel of 40 px, $1: the client area is $shown"
}

# For each scale: the client area and the frame's corner in the work area of 1366 x 728,
# worked out once from openbox's frame, 1 px at each side and below and 20 above. At scale 1
# the frame of 841 x 611 at 214,158 would reach below the panel's top: its bottom comes to it,
# at 117. At 1.25 the design, 1049 x 738, cannot fit in the work area: it takes a line of
# 15 px instead of 16.25, 968 x 681, and its frame of 970 x 702 comes up to 26 to fit. At 2
# the same line gives 968 x 680 (the design's lengths rounded at another ratio), at 27.
start
expect "started at scale 1" 839 590 214,117
# The scale changed while it runs: laid out anew at its new scale, and left where it is but
# for the move that brings it inside the work area.
serve_dpi 144
kill -HUP "$xsettings"
expect "at scale 1.5 while it runs" 968 681 214,26
serve_dpi 96
kill -HUP "$xsettings"
expect "back at scale 1 while it runs" 839 590 214,26
close_by_window_manager
finish "the close request after the changes of scale"

cases=(
    "1.25 968 x 681 214,26"
    "2 968 x 680 214,27"
)
for case in "${cases[@]}"; do
    read -r scale width height corner <<<"${case/ x / }"
    QT_SCALE_FACTOR=$scale start
    expect "started at scale $scale" "$width" "$height" "$corner"
    close_by_window_manager
    finish "the close request at scale $scale"
done
