#!/usr/bin/env bash
# The window's texts on a real X server under the desktop's GTK scheme, as GNOME and Xfce
# hand it to Qt: under Adwaita's dark scheme every label, field, button and selector text
# the window draws in its text colours reads at 4.5 : 1 or more on what it is drawn on, and
# under the light scheme the window keeps the desktop's own colours. When the desktop switches
# its scheme while the window is up, from light to dark and back, the window looks at once as
# when started under the new scheme. With GEKALKA_E2E_SHOTS=DIR the captures are kept there.
# Usage: colours_e2e.sh PATH_TO_GEKALKA
source "$(dirname "$0")/x_session.sh"

# The text in an area of the capture (x, y, width, height in the client area): the colour
# most of the area has is what it is drawn on, and the pixel of the highest contrast to that
# is the text. Prints "text ground contrast", the colours as r,g,b.
text_contrast() {
    pamcut -left "$1" -top "$2" -width "$3" -height "$4" "$capture" | pamtable | tr '|' '\n' |
        awk 'function lin(c) { c /= 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4 }
             function lum(r, g, b) { return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b) }
             NF == 3 { key = $1 "," $2 "," $3; if (++n[key] > most) { most = n[key]; ground = key } }
             END {
                 split(ground, c, ","); lg = lum(c[1], c[2], c[3]); best = 1; text = ground
                 for (key in n) {
                     split(key, c, ","); l = lum(c[1], c[2], c[3])
                     ratio = l > lg ? (l + 0.05) / (lg + 0.05) : (lg + 0.05) / (l + 0.05)
                     if (ratio > best) { best = ratio; text = key }
                 }
                 printf "%s %s %.2f\n", text, ground, best
             }'
}

# Captures the window, as $capture, named $1.
capture_as() {
    capture=$XDG_RUNTIME_DIR/$1.pnm
    xwd -id "$window" -silent | xwdtopnm >"$capture" 2>/dev/null
    if [[ -n ${GEKALKA_E2E_SHOTS:-} ]]; then
        mkdir -p "$GEKALKA_E2E_SHOTS" && pnmtopng "$capture" >"$GEKALKA_E2E_SHOTS/colours-$1.png"
    fi
}
# Chooses a month: 208,14 in the consumption field, 1 in the month selector.
choose_month() {
    click 224 192 && type_text "1"
    xdotool mousemove 1200 780 # the pointer off the window
    sleep 0.3
}
# Captures the window after a month is chosen, started under the GTK scheme $1.
capture_under() {
    QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=$1 start
    choose_month
    capture_as "$1"
}

# The areas: a label, a field with text, a button caption, the month selector's text.
areas=("lbl1 224 232 270 33" "edt1 75 227 107 35" "btn1 75 443 163 27" "cbb1 203 179 26 26")
# Each area's text in the capture: "name text ground contrast" a line.
look() {
    local name x y w h
    for area in "${areas[@]}"; do
        read -r name x y w h <<<"$area"
        echo "$name $(text_contrast "$x" "$y" "$w" "$h")"
    done
}

# Every area's text reads at 4.5 : 1 or more; the button's face is left in $button_face.
check_texts() {
    local name text ground contrast
    while read -r name text ground contrast; do
        echo "$1 $name: ($text) on ($ground), $contrast : 1"
        awk -v c="$contrast" 'BEGIN { exit !(c >= 4.5) }' ||
            fail "under $1 $name reads at $contrast : 1"
        [[ $name == btn1 ]] && button_face=$ground
    done < <(look)
    echo "ok: under $1 every text reads at 4.5 : 1 or more"
}

capture_under Adwaita:dark
check_texts Adwaita:dark
look >"$XDG_RUNTIME_DIR/dark.look"
xdotool key alt+F4
finish "Alt+F4 under the dark scheme"

capture_under Adwaita
check_texts Adwaita
# The light scheme's texts read well on the sky blue, so its own colours stay: Adwaita's
# light grey buttons, not the classic scheme's.
[[ $button_face == 239,239,239 ]] || fail "under the light scheme the buttons are ($button_face)"
echo "ok: under the light scheme the window keeps the desktop's colours"
look >"$XDG_RUNTIME_DIR/light.look"
xdotool key alt+F4
finish "Alt+F4 under the light scheme"

# The scheme switched while the window is up, as GNOME's and Xfce's settings daemons switch
# it: through XSETTINGS, whose Net/ThemeName GTK follows, here served by xsettingsd from a file
# it reads again on SIGHUP.
settings=$XDG_RUNTIME_DIR/xsettingsd.conf
serve_scheme() { echo "Net/ThemeName \"$1\"" >"$settings"; }
serve_scheme Adwaita
xsettingsd -c "$settings" 2>"$XDG_RUNTIME_DIR/xsettingsd.log" &
xsettings=$!
wait_for grep -q "Took ownership" "$XDG_RUNTIME_DIR/xsettingsd.log" || fail "no xsettingsd"
# The window looks as when started under the light or the dark scheme ($1).
looks_as_under() { capture_as "served-$1" && [[ $(look) == "$(cat "$XDG_RUNTIME_DIR/$1.look")" ]]; }
QT_QPA_PLATFORMTHEME=gtk3 start
choose_month
looks_as_under light || fail "served Adwaita at the start the window shows $(look)"
for switch in Adwaita-dark:dark Adwaita:light; do
    serve_scheme "${switch%:*}"
    kill -HUP "$xsettings"
    wait_for looks_as_under "${switch#*:}" ||
        fail "switched to ${switch%:*} while up the window shows $(look)"
    echo "ok: switched to ${switch%:*} while up, the window looks as under the ${switch#*:} scheme"
done
xdotool key alt+F4
finish "Alt+F4 after the switches"
kill "$xsettings"
