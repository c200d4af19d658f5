#!/usr/bin/env bash
# The Windows installer as a user meets it, under Wine: a silent installation puts
# gekalka.exe, with its icon, under Program Files\Гекалка, a shortcut into every user's Start
# menu and "Гекалка" among the installed programs; the installed program opens its window
# "Гекалка" and ends with exit code 0 when that window is closed; the silent uninstallation
# that entry names takes the folder, the shortcut and the entry away again.
# Runs in the Wine prefix and on the X display (with a window manager) that the environment
# names: WINEPREFIX, DISPLAY, and wine, xdotool, wmctrl, wrestool and icotool on PATH.
# Usage: installer_check.sh SETUP_EXE
set -euo pipefail
setup=$(realpath "$1")
: "${WINEPREFIX:?installer_check.sh runs in the Wine prefix WINEPREFIX names}"
: "${DISPLAY:?installer_check.sh needs an X display with a window manager}"
export WINEDEBUG=${WINEDEBUG:--all}
# Wine hands file names to Windows in the locale's character set, and Гекалка needs UTF-8.
# Under the regional format the prefix was made with, if one is given: Wine takes the user's
# regional settings from the locale and keeps them for every later process.
if [[ -n ${GEKALKA_WINE_LOCALE:-} ]]; then
    export LC_ALL=$GEKALKA_WINE_LOCALE
elif [[ $(locale charmap) != UTF-8 ]]; then
    export LC_ALL=C.UTF-8
fi
# Wine's first start of a program in a prefix, and a loaded machine, are slow.
export GEKALKA_E2E_PATIENCE=${GEKALKA_E2E_PATIENCE:-3}
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/wait_for.sh"

work=$(mktemp -d)
trap '[[ -n ${app_pid:-} ]] && kill "$app_pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    echo "windows on the screen:" >&2
    wmctrl -l >&2 || true
    exit 1
}

name=Гекалка
folder="$WINEPREFIX/drive_c/Program Files/$name"
program_windows_path="C:\\Program Files\\$name\\gekalka.exe"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$name.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Gekalka'

# A file's bytes as one line of hex, and a text as the UTF-16 hex Windows stores it in: a
# shortcut and a version resource keep their texts so.
hex_of_file() { od -An -v -tx1 "$1" | tr -d ' \n'; }
utf16_hex() { printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE | od -An -v -tx1 | tr -d ' \n'; }
# The uninstall entry, exported from the 64-bit registry as UTF-8 text (reg query would print
# it in the console's code page); fails if there is none.
read_entry() {
    (cd "$work" && wine reg export "$key" entry.reg /reg:64 /y) >/dev/null 2>&1 || return 1
    iconv -f UTF-16 -t UTF-8 "$work/entry.reg" | tr -d '\r' >"$work/entry.txt"
}
# One text value of the entry read last, unquoted.
entry_value() { sed -n "s/^\"$1\"=\"\(.*\)\"\$/\1/p" "$work/entry.txt" | sed 's/\\\(.\)/\1/g'; }
entry_gone() { ! wine reg query "$key" /reg:64 >/dev/null 2>&1; }
gone() { [[ ! -e $1 ]]; }
program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
visible_window() { xdotool search --onlyvisible --name "^$name\$"; }

[[ ! -e $folder ]] || fail "$folder is there before the installation"
wine "$setup" /S || fail "the installer ended with exit code $?"
echo "ok: $(basename "$setup") /S ended with exit code 0"

[[ -s $folder/gekalka.exe && -s $folder/uninstall.exe ]] ||
    fail "$folder lacks gekalka.exe or uninstall.exe: $(ls "$folder" 2>&1)"
# What Explorer shows for the file: its icon in three sizes, and its description.
wrestool -x --type=group_icon "$folder/gekalka.exe" >"$work/icon.ico" 2>/dev/null
[[ -s $work/icon.ico ]] || fail "gekalka.exe holds no icon"
sizes=$(icotool -l "$work/icon.ico" | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | sort -n | xargs)
[[ $sizes == "16 32 48" ]] || fail "the icon of gekalka.exe has the sizes '$sizes'"
wrestool -x --raw --type=version "$folder/gekalka.exe" >"$work/version" 2>/dev/null
[[ $(hex_of_file "$work/version") == *"$(utf16_hex "$name")"* ]] ||
    fail "the version information of gekalka.exe does not name $name"
echo "ok: $folder holds gekalka.exe, with its icon in 16, 32 and 48 px and named $name"

[[ -s $shortcut ]] || fail "no shortcut $shortcut"
[[ $(hex_of_file "$shortcut") == *"$(utf16_hex "$program_windows_path")"* ]] ||
    fail "the shortcut does not name $program_windows_path"
echo "ok: the Start menu of all users holds $name.lnk, with the icon of $program_windows_path"

read_entry || fail "no uninstall entry $key in the 64-bit registry"
display_name=$(entry_value DisplayName)
[[ $display_name == "$name" ]] || fail "the uninstall entry is named '$display_name'"
for value in DisplayVersion Publisher DisplayIcon; do
    [[ -n $(entry_value $value) ]] || fail "the uninstall entry has no $value"
done
[[ $(entry_value InstallLocation) == "C:\\Program Files\\$name" ]] ||
    fail "the uninstall entry's InstallLocation is '$(entry_value InstallLocation)'"
quiet=$(entry_value QuietUninstallString)
[[ $quiet =~ ^\"([^\"]+)\"\ (.+)$ ]] || fail "QuietUninstallString is '$quiet'"
uninstaller=${BASH_REMATCH[1]}
uninstaller_arguments=${BASH_REMATCH[2]}
echo "ok: $name $(entry_value DisplayVersion) is among the installed programs, removed by $quiet"

! visible_window >/dev/null || fail "a window $name is on the screen before the program starts"
wine "$folder/gekalka.exe" &
app_pid=$!
wait_for visible_window || fail "no visible window $name"
window=$(visible_window | head -n 1)
echo "ok: the installed program shows its window $name"
wmctrl -i -c "$window" # as the window's close button does
wait_for program_ended || fail "the program still runs after its window was closed"
code=0
wait "$app_pid" || code=$?
app_pid=
[[ $code == 0 ]] || fail "the program ended with exit code $code"
echo "ok: closed, the program ends with exit code 0"

# The uninstaller starts a copy of itself from the temporary folder and returns at once, so
# that it can remove its own file: what it removes is waited for.
# shellcheck disable=SC2086 # the entry's arguments, split as Windows would
wine "$uninstaller" $uninstaller_arguments || fail "$quiet ended with exit code $?"
wait_for gone "$folder" || fail "$folder stays after the uninstallation: $(ls "$folder")"
wait_for gone "$shortcut" || fail "the shortcut $name.lnk stays after the uninstallation"
wait_for entry_gone || fail "the uninstall entry stays after the uninstallation"
echo "ok: $quiet removed the folder, the shortcut and the uninstall entry"
