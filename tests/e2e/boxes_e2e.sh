#!/usr/bin/env bash
# Where the notice and the error box appear on a real X server under openbox: each one's
# frame, caption included, is centred on the screen, within a pixel.
# Usage: boxes_e2e.sh PATH_TO_GEKALKA
source "$(dirname "$0")/x_session.sh"

start
read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/{w=$2} /Height:/{h=$2}
    END{print w, h}')
box_up() { xdotool search --onlyvisible --name '^Гекалка$' | grep -vx "$window" | head -n 1; }
box_framed() { xprop -id "$(box_up)" _NET_FRAME_EXTENTS | grep -q '='; }
# The centre of the box's frame, twice over so as to stay in whole numbers: "2x 2y".
frame_centre_doubled() {
    local box x y width height left right top bottom
    box=$(box_up)
    read -r x y width height < <(client_geometry "$box")
    read -r left right top bottom < <(xprop -id "$box" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo "$((2 * (x - left) + width + left + right)) $((2 * (y - top) + height + top + bottom))"
}
half() { echo "$(($1 / 2))$( (($1 % 2)) && echo .5)"; }
check_centred() {
    local cx cy
    read -r cx cy < <(frame_centre_doubled)
    # Within a pixel of the screen's centre: within 2 of its doubled coordinates.
    if (((cx - screen_width) ** 2 > 4 || (cy - screen_height) ** 2 > 4)); then
        fail "the $1's frame is centred at ($(half "$cx"), $(half "$cy")) on a" \
            "${screen_width} x ${screen_height} screen"
    fi
    echo "ok: the $1's frame is centred at ($(half "$cx"), $(half "$cy")) on a" \
        "${screen_width} x ${screen_height} screen"
}

keys Return                                 # in the empty consumption field
wait_for windows_are 2 || fail "no notice on Enter in an empty field"
wait_for box_framed || fail "the notice got no frame"
sleep 0.3                                   # and its place from the window manager
check_centred notice
keys Return
wait_for windows_are 1 || fail "the notice did not close on Enter"

click 224 192                               # the month selector
type_text "a"
wait_for windows_are 2 || fail "typing a letter showed no error box"
wait_for box_framed || fail "the error box got no frame"
sleep 0.3
check_centred "error box"
keys Return
wait_for windows_are 1 || fail "the error box did not close on Enter"

xdotool key alt+F4
finish "Alt+F4"
