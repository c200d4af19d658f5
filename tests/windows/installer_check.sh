#!/usr/bin/env bash
# The Windows installer as a user and an administrator meet it, under Wine:
# - on Windows 7 and 8.1 (the prefix's Windows version set so), which the program does not run
#   on: the installer says so in Russian, or under /S silently, ends with exit code 3 and
#   installs nothing; the rest on Windows 10;
# - an earlier version installed silently, and the installer over it while it runs: /S ends
#   with exit code 2 and leaves the earlier installation whole; with its window it asks, in
#   Russian, for the calculator to be closed, before its pages and again before it copies the
#   files; closed, the installation goes on through its pages, which name the program as
#   Russian declines it and the folder it is installed in, which cannot be changed there, and
#   replaces the earlier version, leaving one entry among the installed programs;
# - another folder named (/D) over an installation: the installation is made where the first one
#   is; the uninstaller of a copy elsewhere, with its window, ends with exit code 0 once it has
#   removed that copy alone, and leaves the entry and the shortcut to the installation they name;
# - the installation: gekalka.exe, with its icon, the read-me and the licence texts under
#   Program Files\Гекалка, the same as in the portable zip, a shortcut in every user's Start
#   menu and "Гекалка" among the installed programs, its size that of the installed files
#   alone; the installed program opens its window "Гекалка";
# - the uninstaller while it runs, as the entry names it silently and with its window, which
#   asks for it to be closed: each ends with exit code 2 and leaves the installation whole;
#   closed, the program ends with exit code 0, and the uninstaller as the entry names it ends
#   with exit code 0 once the folder (but for a file of the user's own in it), the shortcut and
#   the entry are gone.
# Runs in the Wine prefix and on the X display (with a window manager) that the environment
# names: WINEPREFIX, DISPLAY, and wine, xdotool, wmctrl, wrestool and icotool on PATH.
# Usage: installer_check.sh SETUP_EXE EARLIER_SETUP_EXE PORTABLE_ZIP WINDOW_TEXTS_EXE
set -euo pipefail
setup=$(realpath "$1")
earlier_setup=$(realpath "$2")
zip=$(realpath "$3")
window_texts=$(realpath "$4")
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
app_pid=""
wizard_pid=""
# The Windows version that Wine tells programs, the prefix's (HKCU\Software\Wine, Version):
# set for the check, and as it was again after it.
wine_key='HKCU\Software\Wine'
saved_version=$(wine reg query "$wine_key" /v Version 2>/dev/null | tr -d '\r' |
    awk '$1 == "Version" {print $3}' || true)
set_windows() { wine reg add "$wine_key" /v Version /d "$1" /f >/dev/null 2>&1; }
end() {
    [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null
    [[ -n $wizard_pid ]] && kill "$wizard_pid" 2>/dev/null
    if [[ -n $saved_version ]]; then
        set_windows "$saved_version"
    else
        wine reg delete "$wine_key" /v Version /f >/dev/null 2>&1
    fi
    rm -rf "$work"
}
trap end EXIT
fail() {
    echo "FAIL: $*" >&2
    echo "windows on the screen:" >&2
    wmctrl -l >&2 || true
    exit 1
}

name=Гекалка
version_of() { [[ $(basename "$1") =~ ^gekalka-(.+)-setup\.exe$ ]] && echo "${BASH_REMATCH[1]}"; }
version=$(version_of "$setup")
earlier_version=$(version_of "$earlier_setup")
location="C:\\Program Files\\$name"
folder="$WINEPREFIX/drive_c/Program Files/$name"
# Another folder, as /D names it, and a copy of the installation there.
other_location="C:\\Other\\$name"
other_folder="$WINEPREFIX/drive_c/Other/$name"
# A file of the user's own in the installation's folder, which is no part of it.
own_file="мои расчёты.txt"
program_windows_path="$location\\gekalka.exe"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$name.lnk"
entries='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
key="$entries\\Gekalka"
# What is handed out beside the program, and a phrase each says.
texts=(
    "README.txt|64-разрядная Windows 10 версии 1809 (сборка 17763) или новее"
    "LICENSE.txt|Permission is hereby granted, free of charge"
    "THIRD-PARTY-NOTICES.txt|Как собрать Гекалку с другой версией Qt"
    "licenses/LGPL-3.txt|GNU LESSER GENERAL PUBLIC LICENSE"
    "licenses/GPL-3.txt|GNU GENERAL PUBLIC LICENSE"
    "licenses/Qt.txt|Upstream-Name: qtbase"
    "licenses/Qt-translations.txt|Upstream-Name: qttranslations"
    "licenses/libjpeg-turbo.txt|Independent JPEG Group"
    "licenses/MinGW-w64.txt|winpthreads"
    "licenses/GCC.txt|GCC RUNTIME LIBRARY EXCEPTION"
)
installed_files=$({ printf '%s\n' gekalka.exe uninstall.exe; printf '%s\n' "${texts[@]%%|*}"; } | sort)

# A file's bytes as one line of hex, and a text as the UTF-16 hex Windows stores it in: a
# shortcut and a version resource keep their texts so.
hex_of_file() { od -An -v -tx1 "$1" | tr -d ' \n'; }
utf16_hex() { printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE | od -An -v -tx1 | tr -d ' \n'; }
# A registry key exported from the 64-bit registry as UTF-8 text (reg query would print it in
# the console's code page) into FILE; fails if there is none.
export_key() {
    (cd "$work" && wine reg export "$1" exported.reg /reg:64 /y) >/dev/null 2>&1 || return 1
    iconv -f UTF-16 -t UTF-8 "$work/exported.reg" | tr -d '\r' >"$2"
}
read_entry() { export_key "$key" "$work/entry.txt"; }
# One text value of the entry read last, unquoted, and one number value.
entry_value() { sed -n "s/^\"$1\"=\"\(.*\)\"\$/\1/p" "$work/entry.txt" | sed 's/\\\(.\)/\1/g'; }
entry_number() { echo $((16#$(sed -n "s/^\"$1\"=dword:\([0-9a-f]*\)\$/\1/p" "$work/entry.txt"))); }
# The number of entries named Гекалка among the installed programs.
entries_named() {
    export_key "$entries" "$work/entries.txt" || fail "no list of installed programs"
    grep -c "^\"DisplayName\"=\"$name\"\$" "$work/entries.txt" || true
}
entry_gone() { ! wine reg query "$key" /reg:64 >/dev/null 2>&1; }
gone() { [[ ! -e $1 ]]; }
nothing_installed() { gone "$folder" && gone "$other_folder" && gone "$shortcut" && entry_gone; }
# Everything an installation is, as text: each file's name, size, time and checksum, the
# shortcut's checksum and the entry; compared before and after, it shows what changed.
installation() {
    (cd "$folder" && find . -type f -printf '%P %s %T@ ' -exec sha256sum {} \; | sort)
    sha256sum "$shortcut"
    read_entry && cat "$work/entry.txt"
}
is_whole() { diff "$work/whole.txt" <(installation 2>&1) >&2; }
# The copy elsewhere, as text the same way.
other_copy() { (cd "$other_folder" && find . -type f -printf '%P %s %T@ ' -exec sha256sum {} \; | sort); }

# The calculator as the user starts and closes it.
visible_window() { xdotool search --onlyvisible --name "^$name\$"; }
program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
start_program() {
    ! visible_window >/dev/null || fail "a window $name is on the screen before the program starts"
    wine "$folder/gekalka.exe" &
    app_pid=$!
    wait_for visible_window || fail "no visible window $name"
    window=$(visible_window | head -n 1)
}
close_program() {
    wmctrl -i -c "$window" # as the window's close button does
    wait_for program_ended || fail "the program still runs after its window was closed"
    local code=0
    wait "$app_pid" || code=$?
    app_pid=""
    [[ $code == 0 ]] || fail "the program ended with exit code $code"
}

# The installer's and the uninstaller's windows, read through Windows and worked with keys: the
# texts of the windows titled TITLE, whether they show TEXT, and KEY pressed in the last of
# them whose title (its page's caption may add a space) matches the regular expression.
texts_of() { wine "$window_texts" "$1" | tr -d '\r'; }
shows() { texts_of "$1" | grep -qF -- "$2"; }
wait_to_show() {
    wait_for shows "$1" "$2" || fail "no window '$1' shows «$2»: $(texts_of "$1" 2>&1 | cut -c1-200)"
}
press() {
    local target
    target=$(xdotool search --onlyvisible --name "$2" | tail -n 1)
    [[ -n $target ]] || fail "no window titled like '$2' to press $1 in"
    xdotool windowactivate --sync "$target" key "$1"
}
wizard_ended() { ! kill -0 "$wizard_pid" 2>/dev/null; }
# Waits for the installer started with its window to end; code is its exit code.
wait_for_wizard() {
    wait_for wizard_ended || fail "the installer did not end"
    code=0
    wait "$wizard_pid" || code=$?
    wizard_pid=""
}
# A command line as the entry holds it, run as Windows would: the program, quoted, and its
# arguments split at spaces (_?=, the last, is read to the end of the line, which wine would
# quote were the folder one argument). In the background when the second argument is "&", with
# wizard_pid set; else code is its exit code.
split_command() {
    [[ $1 =~ ^\"([^\"]+)\"\ (.+)$ ]] || fail "the entry's command is '$1'"
    command_program=${BASH_REMATCH[1]}
    read -r -a command_arguments <<<"${BASH_REMATCH[2]}"
}
run_command() {
    split_command "$1"
    if [[ ${2:-} == "&" ]]; then
        wine "$command_program" "${command_arguments[@]}" &
        wizard_pid=$!
    else
        code=0
        wine "$command_program" "${command_arguments[@]}" || code=$?
    fi
}

nothing_installed || fail "$name is installed before the installation"
# Windows before 10 1809, on which the program does not start, each as the prefix's version,
# as the installer's box names it, and how the installer is run on it.
older_windows=(
    "win7|7 (сборка 7601)|/S"
    "win81|8.1 (сборка 9600)|window"
)
refused=""
for row in "${older_windows[@]}"; do
    IFS='|' read -r windows named how <<<"$row"
    set_windows "$windows"
    if [[ $how == /S ]]; then
        code=0
        wine "$setup" /S || code=$?
    else
        wine "$setup" &
        wizard_pid=$!
        wait_to_show "Установка Гекалки" "Гекалке нужна Windows 10 версии 1809 (сборка 17763) или новее"
        shows "Установка Гекалки" "а на этом компьютере Windows $named: в ней Гекалка не запустится." ||
            fail "on $windows the installer's box does not name Windows $named: $(texts_of "Установка Гекалки")"
        press Return '^Установка Гекалки$' # OK
        wait_for_wizard
    fi
    [[ $code == 3 ]] || fail "on $windows, $(basename "$setup") ($how) ended with exit code $code"
    nothing_installed || fail "on $windows, $(basename "$setup") ($how) installed something"
    refused+=" $windows ($how)"
done
echo "ok: on Windows before 10 1809 the installer ends with exit code 3 and installs nothing:$refused"
set_windows win10

code=0
wine "$earlier_setup" /S || code=$?
[[ $code == 0 ]] || fail "$(basename "$earlier_setup") /S ended with exit code $code"
read_entry || fail "no uninstall entry $key after $(basename "$earlier_setup") /S"
[[ $(entry_value DisplayVersion) == "$earlier_version" ]] ||
    fail "the entry says version $(entry_value DisplayVersion) after $(basename "$earlier_setup")"
echo "ok: $(basename "$earlier_setup") /S installed $name $earlier_version"
# Some 300 KB of the user's, which the installation's size leaves out.
printf 'Расчёт за январь.\r\n%.0s' $(seq 10000) >"$folder/$own_file"

start_program
installation >"$work/whole.txt"
code=0
wine "$setup" /S "/D=$other_location" || code=$?
[[ $code == 2 ]] || fail "over the running $earlier_version, $(basename "$setup") /S ended with exit code $code"
is_whole || fail "over the running $earlier_version, $(basename "$setup") /S changed the installation"
gone "$other_folder" || fail "over the running $earlier_version, $(basename "$setup") /S made $other_folder"
echo "ok: over the running $name $earlier_version, $(basename "$setup") /S ends with exit code 2" \
    "and leaves the installation as it was"

wine "$setup" &
wizard_pid=$!
running_box="Гекалка сейчас запущена, и установка не может заменить её файлы."
wait_to_show "Установка Гекалки" "$running_box"
is_whole || fail "the installer changed the installation before it was told to go on"
close_program
press Return '^Установка Гекалки$' # Retry
for shown in "Вас приветствует мастер установки Гекалки" "Мастер установит Гекалку $version на ваш компьютер."; do
    wait_to_show "Установка Гекалки" "$shown"
done
press Return '^Установка Гекалки ?$' # Next
wait_to_show "Установка Гекалки" "Гекалка $version для Windows: лицензии и исходные тексты"
press Return '^Установка Гекалки ?$' # Next
# The folder there is, which the page does not let be changed.
for shown in "Гекалка $earlier_version уже установлена в эту папку, и мастер установит Гекалку $version на её место." \
    "[disabled] $location" "[disabled] О&бзор"; do
    wait_to_show "Установка Гекалки" "$shown"
done
start_program
press Return '^Установка Гекалки ?$' # Install
wait_to_show "Установка Гекалки" "$running_box"
is_whole || fail "the installer changed the installation while the program ran"
close_program
press Return '^Установка Гекалки$' # Retry
for shown in "Завершение работы мастера установки Гекалки" "Гекалка установлена на ваш компьютер"; do
    wait_to_show "Установка Гекалки" "$shown"
done
press Return '^Установка Гекалки ?$' # Finish
wait_for_wizard
[[ $code == 0 ]] || fail "the installer with its window ended with exit code $code"
echo "ok: with its window, over the running $name $earlier_version, $(basename "$setup") asks for" \
    "it to be closed («$running_box»), before its pages and again before it copies the files;" \
    "closed, it installs $version, its welcome, directory and finish pages naming" \
    "«мастер установки Гекалки» and «установит Гекалку», the directory page the folder of" \
    "$earlier_version, which cannot be changed"

named=$(entries_named)
[[ $named == 1 ]] || fail "$named entries named $name among the installed programs"
read_entry || fail "no uninstall entry $key in the 64-bit registry"
[[ $(entry_value DisplayVersion) == "$version" ]] ||
    fail "after the upgrade the entry says version $(entry_value DisplayVersion)"
[[ $(entry_value InstallLocation) == "$location" ]] ||
    fail "after the upgrade the entry's InstallLocation is '$(entry_value InstallLocation)'"
echo "ok: $version replaced $earlier_version in $location, one entry among the installed programs"

# A copy of the installation elsewhere, a folder copied whole, and /D naming that folder.
mkdir -p "$(dirname "$other_folder")"
cp -a "$folder" "$other_folder"
rm "$other_folder/$own_file"
other_copy >"$work/other.txt"
touch "$work/before-reinstall"
code=0
wine "$setup" /S "/D=$other_location" || code=$?
[[ $code == 0 ]] || fail "$(basename "$setup") /S /D=$other_location ended with exit code $code"
[[ -n $(find "$folder/gekalka.exe" -cnewer "$work/before-reinstall") ]] ||
    fail "$(basename "$setup") /S /D=$other_location did not install into $location"
diff "$work/other.txt" <(other_copy) >&2 ||
    fail "$(basename "$setup") /S /D=$other_location changed $other_folder"
named=$(entries_named)
read_entry || fail "no uninstall entry after $(basename "$setup") /S /D=$other_location"
[[ $named == 1 && $(entry_value InstallLocation) == "$location" ]] ||
    fail "after /D=$other_location: $named entries, InstallLocation '$(entry_value InstallLocation)'"
installation >"$work/whole.txt"
wine "$other_location\\uninstall.exe" "_?=$other_location" &
wizard_pid=$!
for shown in "Гекалка будет удалена из этой папки." "$other_location"; do
    wait_to_show "Удаление Гекалки" "$shown"
done
press Return '^Удаление Гекалки ?$' # Uninstall
wait_to_show "Удаление Гекалки" "Удаление программы успешно завершено."
press Return '^Удаление Гекалки ?$' # Close
wait_for_wizard
[[ $code == 0 ]] || fail "the uninstaller of the copy in $other_location ended with exit code $code"
gone "$other_folder" ||
    fail "the uninstaller of the copy left $(find "$other_folder" -printf '%P ')"
rmdir "$(dirname "$other_folder")"
is_whole || fail "the uninstaller of the copy in $other_location changed the installation"
echo "ok: /S /D=$other_location over an installation installs into $location; the uninstaller" \
    "of a copy in $other_location, with its window, ends with exit code 0 once it has removed" \
    "that copy, and leaves the entry and the shortcut"

listed=$(cd "$folder" && find . -type f -printf '%P\n' | sort)
[[ $listed == "$(printf '%s\n' "$own_file" "$installed_files" | sort)" ]] ||
    fail "$folder holds $(xargs <<<"$listed")"
mkdir "$work/zip"
(cd "$work/zip" && cmake -E tar xf "$zip") || fail "$(basename "$zip") does not unpack"
unpacked=$(cd "$work/zip" && find . -type f -printf '%P\n' | sort)
[[ $unpacked == "$(grep -vx uninstall.exe <<<"$installed_files")" ]] ||
    fail "$(basename "$zip") holds $(xargs <<<"$unpacked")"
for file in $unpacked; do
    cmp -s "$folder/$file" "$work/zip/$file" || fail "$file differs in $folder and in $(basename "$zip")"
done
# Notepad, of every Windows, reads them as UTF-8 with Windows' line ends.
for text in "${texts[@]}"; do
    file=${text%%|*}
    phrase=${text#*|}
    grep -qF -- "$phrase" "$folder/$file" || fail "$file does not say «$phrase»"
    [[ $(head -c 3 "$folder/$file" | od -An -tx1 | tr -d ' ') == efbbbf ]] ||
        fail "$file does not begin with UTF-8's byte order mark"
    ! grep -q $'[^\r]$' "$folder/$file" || fail "$file has lines that do not end in CR LF"
done
echo "ok: $folder and $(basename "$zip") hold gekalka.exe and the same texts:" \
    "$(grep -vx 'gekalka.exe\|uninstall.exe' <<<"$installed_files" | xargs)"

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

display_name=$(entry_value DisplayName)
[[ $display_name == "$name" ]] || fail "the uninstall entry is named '$display_name'"
for value in DisplayVersion Publisher DisplayIcon; do
    [[ -n $(entry_value $value) ]] || fail "the uninstall entry has no $value"
done
[[ $(entry_value InstallLocation) == "$location" ]] ||
    fail "the uninstall entry's InstallLocation is '$(entry_value InstallLocation)'"
# In kilobytes, the installed files' alone, rounded up.
bytes=$(cd "$folder" && xargs -d '\n' stat -c %s <<<"$installed_files" | awk '{sum += $1} END {print sum}')
[[ $(entry_number EstimatedSize) == $(((bytes + 1023) / 1024)) ]] ||
    fail "the entry's EstimatedSize is $(entry_number EstimatedSize) KB, the installed files $bytes bytes"
quiet=$(entry_value QuietUninstallString)
uninstall=$(entry_value UninstallString)
echo "ok: $name $(entry_value DisplayVersion) is among the installed programs, of" \
    "$(entry_number EstimatedSize) KB, removed by $quiet and, with its window, $uninstall"

start_program
echo "ok: the installed program shows its window $name"
installation >"$work/whole.txt"
run_command "$quiet"
[[ $code == 2 ]] || fail "while the program ran, $quiet ended with exit code $code"
is_whole || fail "$quiet changed the installation while the program ran"
run_command "$uninstall" "&"
wait_to_show "Удаление Гекалки" "Гекалка сейчас запущена, и удалить её нельзя."
press Escape '^Удаление Гекалки$' # Cancel
wait_for_wizard
[[ $code == 2 ]] || fail "while the program ran, $uninstall ended with exit code $code"
is_whole || fail "the uninstaller with its window changed the installation while the program ran"
echo "ok: while the program runs, the uninstaller ends with exit code 2 and leaves the" \
    "installation whole: run silently as the entry says ($quiet), and with its window, which" \
    "asks for the program to be closed"
close_program
echo "ok: closed, the program ends with exit code 0"

run_command "$quiet"
[[ $code == 0 ]] || fail "$quiet ended with exit code $code"
# All gone as it ends, not later.
listed=$(cd "$folder" && find . -printf '%P\n' | sort)
[[ $listed == "$(printf '\n%s' "$own_file")" ]] || fail "$quiet left in $folder: $(xargs <<<"$listed")"
gone "$shortcut" || fail "the shortcut $name.lnk stays after the uninstallation"
entry_gone || fail "the uninstall entry stays after the uninstallation"
rm -r "$folder"
echo "ok: $quiet ended with exit code 0 when it had removed the installation, the shortcut and" \
    "the uninstall entry, and left the user's $own_file"
