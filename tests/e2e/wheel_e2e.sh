#!/usr/bin/env bash
# The mouse wheel over the selectors on a real X server: with the caret in the area field,
# a wheel turn over the month or the tariff selector changes neither of them, keeps the
# typed area and leaves the focus where it was; once a selector has the focus, the wheel
# turns its items.
# Usage: wheel_e2e.sh PATH_TO_GEKALKA
source "$(dirname "$0")/x_session.sh"

start
wheel() { xdotool mousemove --window "$window" "$1" "$2" click "$3"; sleep 0.2; }

click 130 292 && type_text "54,9"           # the area, the caret left in it
wheel 224 192 5                             # over the month selector, down and up
wheel 224 192 5
wheel 224 192 4
wheel 440 160 5                             # over the tariff selector, down
wheel 440 160 5
type_text "1"                               # goes where the focus is
area=$(field_text 130 292)
[[ $area == "54,91" ]] || fail "after the wheel the area field shows '$area'"
month=$(field_text 224 192)
[[ -z $month ]] || fail "the wheel over the month selector chose '$month'"
tariff=$(field_text 440 160)
[[ $tariff == "Тариф (руб/ГКал)" ]] || fail "the wheel over the tariff selector chose '$tariff'"
echo "ok: the wheel over the unfocused selectors changes nothing, and the focus stays in the area"

click 224 192                               # the month selector takes the focus
wheel 224 192 5
consumption=$(field_text 128 244)
[[ $consumption == "208,14" ]] || fail "the wheel over the focused month selector gave '$consumption'"
echo "ok: the wheel over the focused month selector chooses January"

xdotool key alt+F4
finish "Alt+F4"
