#!/usr/bin/env bash
# The built program on a real X server (Xvfb) with a window manager (openbox), driven by
# real key and mouse events: it maps "Гекалка" with an 839 x 590 client area at its place
# (under icewm the least move from it into the work area) and a close box alone, computes
# 208,14 / 54,9 / 2238, and exits with 0 through Alt+F4, the frame's close box and "Выход".
# Usage: window_e2e.sh PATH_TO_GEKALKA
source "$(dirname "$0")/x_session.sh"

start
read -r x y width height < <(client_geometry)
[[ "$width x $height" == "839 x 590" ]] || fail "client area is $width x $height"
read -r left _ top _ < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
# At its designed place on the 1280 x 800 screen; icewm's taskbar leaves too little below it,
# and the frame's bottom comes to the taskbar's top.
corner=214,158
[[ $wm_name == icewm ]] && corner=214,155
[[ "$((x - left)),$((y - top))" == "$corner" ]] ||
    fail "outer corner at $((x - left)),$((y - top)), not $corner"
echo "ok: window Гекалка, client area 839 x 590, outer corner at $corner"
# The window manager is told of a close box alone: of Motif's hints, neither the minimise nor
# the maximise function (0x8, 0x10) nor their boxes (0x20, 0x40), and the close function (0x20).
read -r functions decorations < <(xprop -id "$window" _MOTIF_WM_HINTS |
    awk -F' = |, ' '{print $3, $4}')
((!(functions & 0x18) && (functions & 0x20) && !(decorations & 0x60))) ||
    fail "the window manager is told of the functions $functions and the decorations $decorations"
echo "ok: the window manager is told of a close box, and of no minimise or maximise box"

xdotool type --delay 30 "208,14"            # the caret starts in the consumption field
click 130 292 && xdotool type --delay 30 "54,9"
click 440 160 && xdotool key Down           # the first tariff, 2238
click 156 456                               # Рассчитать
perMetre=$(field_text 220 340)
perFlat=$(field_text 220 388)
total=$(field_text 632 540)
[[ "$perMetre|$perFlat|$total" == "0,0291954216461875|1,60282864837569|3587,1305150648" ]] ||
    fail "results $perMetre | $perFlat | $total"
echo "ok: 208,14 / 54,9 / 2238 gives $perMetre, $perFlat, $total"

xdotool key alt+F4                          # to the window manager, as a user presses it
finish "Alt+F4"

# The close box, clicked as a user does. In the themes of openbox, fluxbox, xfwm4 and icewm it
# is the title bar's rightmost button, a square as high as the title bar inside the frame's
# right border: its centre lies half the title bar's height left of the client area's right
# edge and above its top. The title bar is the top of the frame less a border as wide as the
# bottom one.
start
read -r x y width _ < <(client_geometry)
read -r _ _ top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
half_title=$(((top - bottom) / 2))
xdotool mousemove $((x + width - half_title)) $((y - half_title)) click 1
finish "the close box"

start
click 96 544                                # Выход
finish "Выход"

# An empty WAYLAND_DISPLAY names no display either, as a shell's unset one.
for wayland in unset empty; do
    if [[ $wayland == unset ]]; then
        env -u DISPLAY -u WAYLAND_DISPLAY "$app" 2>"$XDG_RUNTIME_DIR/err"
    else
        env -u DISPLAY WAYLAND_DISPLAY= "$app" 2>"$XDG_RUNTIME_DIR/err"
    fi && fail "started without a display (WAYLAND_DISPLAY $wayland)"
    grep -q "xvfb-run" "$XDG_RUNTIME_DIR/err" ||
        fail "no hint at xvfb-run without a display (WAYLAND_DISPLAY $wayland)"
done
echo "ok: without a display it says so and names xvfb-run"
