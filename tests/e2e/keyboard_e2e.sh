#!/usr/bin/env bash
# The whole calculation from the keyboard on a real X server: xdotool's key events pick the
# tariff, type the entries (a letter and a point among them, which the fields discard),
# lead on with Enter and calculate with Enter; an Enter in the empty field warns first.
# Usage: keyboard_e2e.sh PATH_TO_GEKALKA
source "$(dirname "$0")/x_session.sh"

start
keys Return                                 # in the empty consumption field
wait_for test "$(windows_up)" -eq 2 || fail "no notice on Enter in an empty field"
keys Return
wait_for test "$(windows_up)" -eq 1 || fail "the notice did not close on Enter"
echo "ok: Enter in the empty field warns, and Enter closes the notice"

keys shift+Tab Down Tab                     # cbb2: the first tariff, 2238; back to edt1
type_text "2a08.,14"
keys Return
type_text "54,9"
keys Return Return                          # to the button, and the calculation
keys shift+Tab ctrl+c                       # edt5, all of it selected on the way in
total=$(clipboard)
keys shift+Tab ctrl+c
perFlat=$(clipboard)
keys shift+Tab ctrl+c
perMetre=$(clipboard)
keys shift+Tab shift+Tab ctrl+Insert       # Ctrl+C types a character there; Ctrl+Insert copies
consumption=$(clipboard)
[[ $consumption == "208,14" ]] || fail "consumption field shows $consumption"
[[ "$perMetre|$perFlat|$total" == "0,0291954216461875|1,60282864837569|3587,1305150648" ]] ||
    fail "results $perMetre | $perFlat | $total"
echo "ok: typed 2a08.,14 as $consumption; the keyboard alone gives $perMetre, $perFlat, $total"

keys Tab Tab Tab Tab Tab Tab Return         # from edt1 to Выход, and Enter on it
finish "Enter on Выход"
