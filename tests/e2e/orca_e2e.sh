#!/usr/bin/env bash
# What a blind user hears, on a real X server under openbox: Debian's screen reader Orca,
# speaking through speech-dispatcher and espeak-ng, reads the window through AT-SPI while the
# keyboard goes through the typical use (the Tab round, 208,14 Enter 54,9 Enter, the tariff,
# Рассчитать, the results, a month, the notice, the error box). Orca's debug log names each
# line it speaks ("SPEECH OUTPUT"), and each step waits for the lines it must bring, in order:
# every field by its label, the selectors by what they select with their values, the three
# results after Рассчитать with the focus still on the button, the month's name, the notice
# and the error box as alerts, and every value whole and once.
# Usage: orca_e2e.sh PATH_TO_GEKALKA
source "$(dirname "$0")/x_session.sh"

# Orca speaks Russian, its own words too, in a Russian session.
"$(dirname "$0")/../../tools/add-locale.sh" ru_RU.UTF-8 || fail "no ru_RU.UTF-8 locale"
export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8

# Orca refuses to start while another Orca of the same user runs, on any display: one check
# at a time on the machine, whichever build it comes from.
exec 8>"/tmp/gekalka-orca-$(id -u).lock"
flock -w 600 8 || fail "another Orca check held the machine for ten minutes"
pgrep -u "$(id -u)" -x orca >/dev/null && fail "an Orca of this user runs already"

home=$XDG_RUNTIME_DIR/home
mkdir -p "$home/speech" "$home/orca" "$XDG_RUNTIME_DIR/speech-dispatcher"
bus="" speech="" orca=""
end_screen_reader() { end_processes 5 $orca $speech $bus; }
trap 'end_screen_reader; end_session' EXIT

# A session bus of the check's own; the accessibility bus and its registry start on it when
# first asked for, and end with it.
dbus-daemon --session --nofork --print-address=3 3>"$home/bus" >/dev/null 2>&1 &
bus=$!
wait_for test -s "$home/bus" || fail "no session bus"
export DBUS_SESSION_BUS_ADDRESS
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$home/bus")

# Speech goes to ALSA's null device: with no sound server to take it, speaking would block
# Orca for good.
ln -s /etc/speech-dispatcher/modules "$home/speech/modules"
cat >"$home/speech/speechd.conf" <<'EOF'
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "ru"
EOF
speech-dispatcher --run-single --timeout 0 --config-dir "$home/speech" --log-dir "$home" \
    --communication-method unix_socket \
    --socket-path "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" >/dev/null 2>&1 &
speech=$!

# Orca writes its debug log in blocks: line by line, each line is there once it is spoken,
# and none is lost when Orca is ended.
cat >"$home/orca/orca-customizations.py" <<'EOF'
import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
EOF
heard=$home/orca.log
HOME=$home orca --user-prefs="$home/orca" --debug-file="$heard" >"$home/orca.out" 2>&1 &
orca=$!

# The lines Orca has spoken, one a line, as the user hears them.
spoken() {
    sed -n "s/^.* - SPEECH OUTPUT: '//p" "$heard" 2>/dev/null |
        sed -E "s/' ?[[{].*$//"
}
spoken_count() { spoken | wc -l; }
# Whether the lines spoken after the first $1 hold the other arguments in their order.
heard_in_order() {
    local from=$1 line
    shift
    while IFS= read -r line; do
        [[ $# -gt 0 && $line == "$1" ]] && shift
    done < <(spoken | tail -n +"$((from + 1))")
    [[ $# -eq 0 ]]
}
mark=0
# Waits for the lines that the step just taken brings, then for Orca to fall silent.
expect() {
    local last
    for _ in $(seq $((150 * ${GEKALKA_E2E_PATIENCE:-1}))); do
        heard_in_order "$mark" "$@" && break
        sleep 0.1
    done
    if ! heard_in_order "$mark" "$@"; then
        echo "Orca said:" >&2
        spoken | tail -n +"$((mark + 1))" | sed 's/^/  /' >&2
        fail "Orca did not say, in this order: $(printf '«%s» ' "$@")"
    fi
    last=$(spoken_count)
    for _ in $(seq 10); do
        sleep 0.3
        [[ $(spoken_count) -eq $last ]] && break
        last=$(spoken_count)
    done
    echo "ok: Orca says $(printf '«%s» ' "$@")"
}
# A value is heard whole and once in what the step brought, never shorter: one line of those
# the step brought starts with it less its last digit.
once() {
    local lines
    lines=$(spoken | tail -n +"$((mark + 1))" | grep -c -- "^${1%?}" || true)
    [[ $lines -eq 1 ]] || fail "«$1» came $lines times: $(spoken | tail -n +"$((mark + 1))" | tr '\n' '|')"
}
step() {
    mark=$(spoken_count)
    keys "$@"
}

wait_for test -s "$heard" || fail "Orca did not start"
wait_for grep -q "SPEECH OUTPUT" "$heard" || fail "Orca says nothing"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
mark=$(spoken_count)
start
expect "Гекалка." "Гигакалорий за месяц текст."

# The Tab round: each field by its label, the buttons, the selectors by what they select.
step Tab && expect "Площадь квартиры(пример: 54,9) текст."
step Tab && expect "ГКал на 1 кв метр только для чтения текст."
step Tab && expect "ГКал на всю квартиру только для чтения текст."
step Tab && expect "Итого(руб. за месяц): текст."
step Tab && expect "Рассчитать нажимаемая кнопка."
step Tab && expect "Выход нажимаемая кнопка."
step Tab && expect "Выберите месяц выпадающий список с возможностью ввода." "Выберите месяц :"
step Tab && expect "Тариф (руб/ГКал) выпадающий список с возможностью ввода." \
    "Тариф (руб/ГКал)" "Тариф до 1 декабря 2019 и после."
step Tab && expect "Гигакалорий за месяц текст."

# The entries, Enter leading on to Рассчитать; the tariff typed, and back to the button.
mark=$(spoken_count) && type_text "208,14" && step Return
expect "Площадь квартиры(пример: 54,9) текст."
mark=$(spoken_count) && type_text "54,9" && step Return
expect "Рассчитать нажимаемая кнопка."
step Tab Tab Tab && expect "Тариф (руб/ГКал) выпадающий список с возможностью ввода."
mark=$(spoken_count) && type_text "2" && expect "2238"
step shift+Tab shift+Tab shift+Tab && expect "Рассчитать нажимаемая кнопка."

# Рассчитать: the three results are heard with the focus still on the button.
step Return
expect "уведомление ГКал на 1 кв метр 0,0291954216461875, ГКал на всю квартиру 1,60282864837569, Итого(руб. за месяц): 3587,1305150648."

# The results one by one, each value whole and once.
step shift+Tab && expect "Итого(руб. за месяц): текст." "3587,1305150648 выделен."
once "3587,1305150648"
step shift+Tab && expect "ГКал на всю квартиру только для чтения текст." "1,60282864837569 выделен."
once "1,60282864837569"
step shift+Tab && expect "ГКал на 1 кв метр только для чтения текст." "0,0291954216461875 выделен."
once "0,0291954216461875"
step shift+Tab && expect "Площадь квартиры(пример: 54,9) текст." "54,9 выделен."
once "54,9"
step shift+Tab && expect "Гигакалорий за месяц текст." "208,14 выделен."
once "208,14"
step shift+Tab && expect "Тариф (руб/ГКал) выпадающий список с возможностью ввода." "2238." \
    "Тариф до 1 декабря 2019 и после."
once "2238"

# A month: its name is heard as it is chosen, and with the selector after.
step shift+Tab && expect "Выберите месяц выпадающий список с возможностью ввода."
mark=$(spoken_count) && type_text "1" && expect "уведомление Январь."
step Tab Tab Tab && expect "Площадь квартиры(пример: 54,9) текст."

# The notice, on Enter in the empty area field, and the error box, on a letter for a month.
step Return && expect "тревога Гекалка." "значение ячейки не должно быть пустым!" \
    "OK нажимаемая кнопка."
step Return && expect "Площадь квартиры(пример: 54,9) текст."
step shift+Tab shift+Tab shift+Tab && expect "Выберите месяц выпадающий список с возможностью ввода." \
    "1." "Январь."
mark=$(spoken_count) && type_text "a"
expect "тревога Гекалка." "'a' is not a valid integer value." "OK нажимаемая кнопка."
step Return && expect "Выберите месяц выпадающий список с возможностью ввода."

xdotool key alt+F4
finish "Alt+F4 with Orca reading"
