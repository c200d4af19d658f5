#!/usr/bin/env bash
# The buttons as drawn on a real X server: each fills its whole designed rectangle (btn1 at
# 72, 440, 169 x 33; btn2 at 24, 520, 145 x 49), focused or not. Unfocused, its edges are
# the classic bevel's, light at the left and top, dark at the right and bottom; focused, one
# frame colour runs along all four edges with the bevel inside it. Outside the rectangle the
# window's sky blue shows.
# Usage: buttons_e2e.sh PATH_TO_GEKALKA
source "$(dirname "$0")/x_session.sh"

start
capture=$XDG_RUNTIME_DIR/window.pnm
# The distinct colours of a strip of the last capture, "r,g,b" a line, from x, y, width, height.
colours() {
    pamcut -left "$1" -top "$2" -width "$3" -height "$4" "$capture" | pamtable | tr '|' '\n' |
        awk 'NF == 3 { print $1 "," $2 "," $3 }' | sort -u
}
sky="166,202,240"
# Checks one button's edges in the last capture: name, x, y, width, height, focused or not.
check_button() {
    local name=$1 x=$2 y=$3 w=$4 h=$5 focused=$6 left top right bottom inner outside
    # The edges without their corners, where two edges meet.
    left=$(colours "$x" $((y + 1)) 1 $((h - 2)))
    top=$(colours $((x + 1)) "$y" $((w - 2)) 1)
    right=$(colours $((x + w - 1)) $((y + 1)) 1 $((h - 2)))
    bottom=$(colours $((x + 1)) $((y + h - 1)) $((w - 2)) 1)
    inner=$(colours $((x + 1)) $((y + 2)) 1 $((h - 4)))
    outside=$( (colours $((x - 1)) "$y" 1 "$h"; colours "$x" $((y + h)) "$w" 1) | sort -u)
    for edge in "$left" "$top" "$right" "$bottom"; do
        [[ $(wc -l <<<"$edge") -eq 1 && $edge != "$sky" ]] ||
            fail "$name ($focused): an edge is not drawn in one colour: left $left, top $top," \
                "right $right, bottom $bottom"
    done
    [[ $outside == "$sky" ]] || fail "$name ($focused) is drawn outside its rectangle: $outside"
    if [[ $focused == focused ]]; then
        [[ $left == "$top" && $top == "$right" && $right == "$bottom" && $inner != "$left" ]] ||
            fail "$name has no frame along its edges: $left, $top, $right, $bottom, inside $inner"
    else
        [[ $left == "$top" && $right == "$bottom" && $left != "$right" ]] ||
            fail "$name has no bevel at its edges: $left, $top, $right, $bottom"
    fi
    echo "ok: $name ($focused) fills $x, $y, $w x $h: edges $left $top $right $bottom"
}
shoot() { xwd -id "$window" -silent | xwdtopnm >"$capture" 2>/dev/null; }

shoot                                       # the focus in edt1
check_button btn1 72 440 169 33 unfocused
check_button btn2 24 520 145 49 unfocused
keys Tab Tab Tab Tab Tab                    # to btn1
shoot
check_button btn1 72 440 169 33 focused
keys Tab                                    # to btn2
shoot
check_button btn2 24 520 145 49 focused
check_button btn1 72 440 169 33 unfocused

xdotool key alt+F4
finish "Alt+F4"
