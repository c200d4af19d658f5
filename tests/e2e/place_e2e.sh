#!/usr/bin/env bash
# Where the window is on a real X server (Xvfb) under openbox, or the window manager that
# GEKALKA_E2E_WM names: the frame's outer top-left corner at (214, 158) in screen pixels at
# every scale factor, with the client area scaled like the design (839 x 590 at 1); and
# back there at 839 x 590 at once after a fullscreen or a maximise request.
# Usage: place_e2e.sh PATH_TO_GEKALKA
source "$(dirname "$0")/x_session.sh"

# "frame's corner x,y, client area width x height" as the window is now.
place() {
    local x y width height
    read -r x y _ _ < <(client_geometry "$(frame_window)")
    read -r _ _ width height < <(client_geometry)
    echo "corner $x,$y, client area $width x $height"
}
place_is() { [[ $(place) == "corner 214,158, client area $1" ]]; }

for scale in 1 1.25 1.5 2; do
    QT_SCALE_FACTOR=$scale start
    size=$(awk -v s="$scale" 'function r(v) { return int(v * s + 0.5) } BEGIN { print r(839) " x " r(590) }')
    place_is "$size" || fail "at scale $scale: $(place)"
    echo "ok: at scale $scale the frame's corner is at 214,158, the client area $size"
    close_by_window_manager
    finish "the close request at scale $scale"
done

# The window takes no size but its design: a request from a pager or the window manager's
# own keys is undone at once.
requests=("wmctrl fullscreen" "wmctrl maximized_vert,maximized_horz")
# And the window manager's own keys, where they act on a window of one size: fluxbox's
# Alt+F10 maximises it and Alt+F11 makes it fullscreen, icewm's Alt+F11 too; xfwm4's keys and
# icewm's Alt+F10 leave it as it is, and openbox has none.
case $wm_name in
fluxbox) requests+=("key alt+F10" "key alt+F11") ;;
icewm) requests+=("key alt+F11") ;;
esac
start
for request in "${requests[@]}"; do
    read -r how what <<<"$request"
    case $how in
    wmctrl) wmctrl -i -r "$window" -b add,"$what" ;;
    key) xdotool key "$what" ;;
    esac
    sleep 0.3
    wait_for place_is "839 x 590" || fail "after $request under $wm_name: $(place)"
    echo "ok: after $request under $wm_name the window is back at 214,158 at 839 x 590"
done
close_by_window_manager
finish "the close request after the requests"
