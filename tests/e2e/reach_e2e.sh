#!/usr/bin/env bash
# The whole window within reach on a small screen, under openbox on Xvfb: where the frame does
# not fit the screen's work area at its designed place, the least move brings it inside, its
# top-left corner first. On the most common laptop screen, 1366 x 768 with a 40-pixel panel at
# the bottom (xclock standing for a taskbar, given a dock's strut), the frame's bottom comes
# to the panel's top at scale 1, and at 1.25, too tall for the work area, its top to the
# screen's.
# Usage: GEKALKA_E2E_SCREEN=1366x768 reach_e2e.sh PATH_TO_GEKALKA
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/panel.sh"

read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
# The frame's outer rectangle as "x y width height".
frame() { client_geometry "$(frame_window)"; }

[[ "$screen_width x $screen_height" == "1366 x 768" ]] ||
    fail "a screen of $screen_width x $screen_height, not the 1366 x 768 of the check"
start_panel "$screen_width" "$screen_height"
trap 'kill $panel 2>/dev/null; end_session' EXIT
bottom=$((screen_height - 40))

start
placed_at_bottom() { read -r x y w h < <(frame) && [[ $x == 214 && $((y + h)) == "$bottom" ]]; }
wait_for placed_at_bottom || fail "at scale 1 the frame is at $(frame), the work area's bottom at $bottom"
echo "ok: on 1366 x 768 with a panel of 40 px the frame is at $(frame | awk '{print $1 "," $2}'), its bottom at the panel's top, $bottom"
close_by_window_manager
finish "the close request at scale 1"

QT_SCALE_FACTOR=1.25 start
placed_at_top() { read -r x y w h < <(frame) && [[ $x == 214 && $y == 0 && $h -gt $bottom ]]; }
wait_for placed_at_top || fail "at scale 1.25 the frame is at $(frame)"
echo "ok: at scale 1.25, $(frame | awk '{print $3 " x " $4}') in a work area 728 high, the frame's top is at the screen's, at 214,0"
close_by_window_manager
finish "the close request at scale 1.25"
