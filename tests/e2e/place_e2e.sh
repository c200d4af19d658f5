#!/usr/bin/env bash
# Where the window opens on a real X server (Xvfb) under openbox: the frame's outer top-left
# corner at (214, 158) in screen pixels at every scale factor, with the client area scaled
# like the design (839 x 590 at 1).
# Usage: place_e2e.sh PATH_TO_GEKALKA
source "$(dirname "$0")/x_session.sh"

# Fails unless the frame's corner is at (214, 158) and the client area is width x height.
check_place() {
    local x y width height
    read -r x y _ _ < <(client_geometry "$(frame_window)")
    [[ "$x,$y" == "214,158" ]] || fail "$1: the frame's corner at $x,$y"
    read -r _ _ width height < <(client_geometry)
    [[ "$width x $height" == "$2" ]] || fail "$1: the client area is $width x $height"
}

for scale in 1 1.25 1.5 2; do
    QT_SCALE_FACTOR=$scale start
    size=$(awk -v s="$scale" 'function r(v) { return int(v * s + 0.5) } BEGIN { print r(839) " x " r(590) }')
    check_place "at scale $scale" "$size"
    echo "ok: at scale $scale the frame's corner is at 214,158, the client area $size"
    xdotool key alt+F4
    finish "Alt+F4 at scale $scale"
done
