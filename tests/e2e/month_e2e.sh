#!/usr/bin/env bash
# The month selector of the built program on a real X server (Xvfb) under openbox, driven by
# real key and mouse events: typing 1 fills in January's 208,14 and names Январь in blue;
# typing a letter instead shows the error box, and after it the fields are empty and the
# label shows the prompt.
# Usage: month_e2e.sh PATH_TO_GEKALKA
source "$(dirname "$0")/x_session.sh"

start
# How many pixels of the month label's area (x 32 to 199, y 184 to 207 of the client area;
# the selector covers the rest) have exactly this colour, from a capture of the window.
label_pixels() {
    xwd -id "$window" -silent | xwdtopnm 2>/dev/null | pamcut -left 32 -top 184 -width 168 -height 24 |
        pamtable | tr '|' '\n' | awk -v r="$1" -v g="$2" -v b="$3" \
        '$1 == r && $2 == g && $3 == b { n++ } END { print n + 0 }'
}
blue_pixels() { label_pixels 0 0 255; }

[[ $(blue_pixels) -eq 0 ]] || fail "the month label is blue before a month is chosen"

click 130 292 && xdotool type --delay 30 "54,9" # an area typed before the month
click 224 192                                    # the month selector
xdotool type --delay 30 "1"
sleep 0.3
consumption=$(field_text 128 244)
[[ $consumption == "208,14" ]] || fail "after typing 1 the consumption field shows '$consumption'"
area=$(field_text 130 292)
[[ -z $area ]] || fail "after typing 1 the area field still shows '$area'"
blue=$(blue_pixels)
[[ $blue -gt 20 ]] || fail "after typing 1 the month label has $blue blue pixels"
windows_are 1 || fail "typing 1 opened a second window"
echo "ok: typing 1 into the month selector shows 208,14 and Январь in blue ($blue blue pixels)"

click 224 192
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 30 "a"
wait_for windows_are 2 || fail "typing a letter showed no error box"
box=$(xdotool search --onlyvisible --name '^Гекалка$' | grep -vx "$window" | head -n 1)
# Qt's message box offers its text to no X selection, so its look tells it: the red round
# error icon (the message itself is checked in the window's QtTest suite).
red=$(xwd -id "$box" -silent | xwdtopnm 2>/dev/null | pamtable | tr '|' '\n' |
    awk '$1 > 200 && $2 < 60 && $3 < 60 { n++ } END { print n + 0 }')
[[ $red -gt 50 ]] || fail "the second window is no error box ($red red pixels)"
echo "ok: typing a letter shows the error box (the red error icon: $red pixels)"

xdotool key Return
wait_for windows_are 1 || fail "the error box did not close on Enter"
kill -0 "$pid" 2>/dev/null || fail "the program ended after the error box"
consumption=$(field_text 128 244)
[[ -z $consumption ]] || fail "after the error the consumption field shows '$consumption'"
[[ $(blue_pixels) -eq 0 ]] || fail "after the error the month label is still blue"
black=$(label_pixels 0 0 0)
[[ $black -gt 20 ]] || fail "after the error the month label shows no text in black ($black pixels)"
echo "ok: after the error box the fields are empty and the month label shows the prompt"

xdotool key alt+F4
finish "Alt+F4 after the error box"
