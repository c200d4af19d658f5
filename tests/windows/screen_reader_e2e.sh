#!/usr/bin/env bash
# What a blind user's screen reader is told on Windows, through UI Automation, held to what
# Orca says on Linux (tests/e2e/orca_e2e.sh): the Windows program under Wine, on the X display
# and in the Wine prefix of tools/test-windows.sh, with a stand-in for Windows'
# UIAutomationCore.dll (screen_reader_double/) in the prefix's system folder, which records the
# elements of the window, the focus and the notifications. Driven as a person would through the
# typical use: a screen reader asks for the window's provider, the month 1, 54,9, «Рассчитать»
# with the tariff's prompt left in place (the error box, with the system's stop sound once
# though the screen reader listens: system_sounds.sh), the tariff 2238, «Рассчитать», the
# notice for Enter in an empty field, silent; the elements read once more; «Выход».
# Usage: screen_reader_e2e.sh GEKALKA_EXE UIAUTOMATIONCORE_DLL ASK_FOR_PROVIDER_EXE WINDOW_FACTS_EXE
set -euo pipefail
[[ -n ${E2E_TRACE:-} ]] && set -x
app=$1
double=$2
ask_for_provider=$3
window_facts=$4
: "${DISPLAY:?screen_reader_e2e.sh runs on the X display of tools/test-windows.sh}"
: "${WINEPREFIX:?screen_reader_e2e.sh runs in the Wine prefix of tools/test-windows.sh}"
source "$(dirname "$0")/under_wine.sh"

work=$(mktemp -d)
log=$work/log
record=$work/record
fail() {
    echo "FAIL: $*" >&2
    echo "== what the screen reader was told" >&2
    cat "$record" >&2 2>/dev/null || true
    log_without_relay >&2
    exit 1
}
source "$(dirname "$0")/system_sounds.sh"
runner=(env "WINEDLLOVERRIDES=${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}uiautomationcore=n"
    "GEKALKA_UIA_RECORD=$(winepath -w "$record" 2>/dev/null)" "${sounds_recorded[@]}" "${run[@]}")
source "$(dirname "$0")/../e2e/window_actions.sh"
source "$(dirname "$0")/wine_window.sh"

# Wine's own UI Automation steps aside for the check, and comes back after it.
system=$WINEPREFIX/drive_c/windows/system32
cp "$system/uiautomationcore.dll" "$work/wine-uiautomationcore.dll"
end() {
    [[ -n $pid ]] && kill "$pid" 2>/dev/null
    cp "$work/wine-uiautomationcore.dll" "$system/uiautomationcore.dll"
    rm -rf "$work"
}
trap end EXIT
cp "$double" "$system/uiautomationcore.dll"

# Whether the record has the lines, each after the one before; told_in_order waits for them.
in_order() {
    local from=0 line at
    for line in "$@"; do
        at=$(tail -n +$((from + 1)) "$record" | grep -nxF -- "$line" | head -n 1 | cut -d: -f1)
        [[ -n $at ]] || { missing=$line; return 1; }
        from=$((from + at))
    done
}
told_in_order() { wait_for in_order "$@" || { in_order "$@" || fail "not told in order: $missing"; }; }
ask() { "${run[@]}" "$ask_for_provider" Гекалка || fail "the window gave no provider"; }

listen_to_sounds
start
offset_clicks_to_the_client_area
ask
# Every field by its label, the selectors by what they select with their values and notes,
# and no emblem: what Orca reads on the Tab round.
told_in_order "provider:" \
    "  Window «Гекалка»" \
    "    Edit «Гигакалорий за месяц» value «»" \
    "    Edit «Площадь квартиры(пример: 54,9)» value «»" \
    "    Edit «ГКал на 1 кв метр» value «» read-only" \
    "    Edit «ГКал на всю квартиру» value «» read-only" \
    "    Edit «Итого(руб. за месяц):» value «»" \
    "    Button «Рассчитать»" \
    "    Button «Выход»" \
    "    ComboBox «Выберите месяц» value «» description «Выберите месяц :»" \
    "    ComboBox «Тариф (руб/ГКал)» value «Тариф (руб/ГКал)» description «Тариф до 1 декабря 2019 и после.»"
grep -q "Image\|Group" "$record" && fail "the emblem is an element to the screen reader"
echo "ok: the window's elements are named as Orca reads them, the emblem hidden"

# A month: its name is spoken at once.
# Qt tells of the selector's own new value first, and the name then takes its place, as the
# most recent of the important ones.
click 215 192 && type_text "1"
told_in_order "notification «1» of ComboBox «Выберите месяц» (other; important, most recent; activity «»)" \
    "notification «Январь» of Window «Гекалка» (other; important, most recent; activity «»)"
echo "ok: choosing the month 1 is told as the notification «Январь», after the selector's «1»"

# The area, and «Рассчитать» with the tariff's prompt still in its selector: the error box is
# read as a dialog with its text, and sounds the system's stop sound once, as a box of
# Windows' own does; Qt's bridge, which a screen reader's request woke, adds none.
click 130 292 && type_text "54,9"
mark_sounds
click 156 456
wait_for windows_are 2 || fail "no error box for the tariff's prompt"
told_in_order "focus: Button «OK» in dialog Window «Гекалка» saying «'Тариф (руб/ГКал)' is not a valid floating point value.»"
keys Return
wait_for windows_are 1 || fail "the error box did not close on Enter"
[[ $(sounds_since) == "MessageBeep(00000010)" ]] ||
    fail "with a screen reader the error box asked Windows for the sounds «$(sounds_since)»," \
        "not for the stop sound once"
echo "ok: the error box is read as a dialog saying its text, with the system's stop sound once"

# The tariff, «Рассчитать»: the three results are spoken with their captions.
click 440 160 && keys Down
click 156 456
spoken="ГКал на 1 кв метр 0,0291954216461875, ГКал на всю квартиру 1,60282864837569, Итого(руб. за месяц): 3587,1305150648"
told_in_order "focus: Button «Рассчитать»" \
    "notification «$spoken» of Window «Гекалка» (other; important, most recent; activity «»)"
echo "ok: «Рассчитать» is told as the notification «$spoken»"

# The notice, on Enter in the emptied area field: its text with the focus on its button, and
# no sound.
mark_sounds
click 130 292 && keys Home shift+End BackSpace Return
wait_for windows_are 2 || fail "no notice on Enter in an empty field"
told_in_order "focus: Button «OK» in dialog Window «Гекалка» saying «значение ячейки не должно быть пустым!»"
keys Return
wait_for windows_are 1 || fail "the notice did not close on Enter"
[[ -z $(sounds_since) ]] || fail "with a screen reader the notice asked for the sounds $(sounds_since)"
echo "ok: the notice is read as a dialog, «Гекалка», saying «значение ячейки не должно быть пустым!»," \
    "with the focus on its OK, and plays no sound"

# The elements once more: the values as shown.
ask
told_in_order "    Edit «ГКал на 1 кв метр» value «0,0291954216461875» read-only" \
    "    Edit «ГКал на всю квартиру» value «1,60282864837569» read-only" \
    "    Edit «Итого(руб. за месяц):» value «3587,1305150648»"
echo "ok: the result fields are read with their values"
click 96 544 # Выход
finish "Выход with a screen reader listening"
