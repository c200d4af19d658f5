#!/usr/bin/env bash
# The Debian package as a user gets it: built by CPack from the build tree (into PACKAGE_DIR,
# by make_package.sh), with the files a desktop needs, its dependencies, no library search
# path, no lintian errors, valid desktop entry and AppStream data, and, unpacked, a program
# that starts from its desktop entry with the window class that entry names.
# Usage: package_test.sh BUILD_DIR PACKAGE_DIR
set -euo pipefail
build=$(realpath "$1")

if [[ -z ${GEKALKA_PACKAGE_ROOT:-} ]]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    deb=$(ls "$2"/gekalka_*_amd64.deb)
    echo "ok: the package is $(basename "$deb")"

    listing=$(dpkg-deb -c "$deb" | awk '{print $1, $6}')
    id=ru.gekalka.Gekalka
    for path in usr/bin/gekalka usr/share/applications/$id.desktop \
        usr/share/metainfo/$id.metainfo.xml usr/share/doc/gekalka/copyright \
        usr/share/doc/gekalka/changelog.gz usr/share/man/man1/gekalka.1.gz \
        usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/$id.png; do
        grep -q " ./$path\$" <<<"$listing" || { echo "FAIL: the package lacks /$path"; exit 1; }
    done
    grep -q "^-rwxr-xr-x ./usr/bin/gekalka$" <<<"$listing" || { echo "FAIL: mode of gekalka"; exit 1; }
    if grep -v "^-rw-r--r--\|^-rwxr-xr-x ./usr/bin/gekalka$\|^drwxr-xr-x" <<<"$listing"; then
        echo "FAIL: files above have unusual modes"
        exit 1
    fi
    echo "ok: the program, desktop entry, metainfo, icons 16 to 256, docs, with standard modes"

    depends=$(dpkg-deb -f "$deb" Depends)
    for package in fonts-wine qt6-translations-l10n libqt6widgets6 libjpeg62-turbo libc6; do
        grep -q "\b$package\b" <<<"$depends" || { echo "FAIL: Depends lacks $package: $depends"; exit 1; }
    done
    echo "ok: depends on $depends"

    # All its libraries are the system's: a search path of its own would let a library
    # beside it, or in whatever directory it is started from, be loaded in their place.
    dpkg-deb -x "$deb" "$work/root"
    for program in "$work/root/usr/bin/gekalka" "$build/gekalka"; do
        if readelf -d "$program" | grep -E "\((RUNPATH|RPATH)\)"; then
            echo "FAIL: $program carries a library search path"
            exit 1
        fi
    done
    echo "ok: the packaged and the built program carry no library search path"

    # The copyright file names the package of every library the program links dynamically
    # (those it names itself, not theirs).
    program=$work/root/usr/bin/gekalka
    copyright=$work/root/usr/share/doc/gekalka/copyright
    loaded=$(ldd "$program")
    linked=()
    while read -r library; do
        path=$(awk -v name="$library" '$1 == name && $2 == "=>" {print $3}' <<<"$loaded")
        [[ -n $path ]] || { echo "FAIL: the loader finds no $library"; exit 1; }
        path=$(realpath "$path")
        # Debian 12 registers some libraries under /lib, which is /usr/lib.
        package=$( { dpkg-query -S "$path" || dpkg-query -S "${path#/usr}"; } 2>/dev/null |
            head -n 1 | cut -d: -f1)
        [[ -n $package ]] || { echo "FAIL: no Debian package holds $library"; exit 1; }
        grep -qw -- "$package" "$copyright" ||
            { echo "FAIL: the copyright file does not name $package, which holds $library"; exit 1; }
        linked+=("$package")
    done < <(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
    echo "ok: the copyright file names every library package the program links:" \
        "$(printf '%s\n' "${linked[@]}" | sort -u | xargs)"

    if ! report=$(lintian --fail-on error "$deb" 2>&1); then
        echo "$report"
        echo "FAIL: lintian reports errors"
        exit 1
    fi
    echo "ok: lintian reports no errors"

    desktop-file-validate "$work/root/usr/share/applications/$id.desktop"
    appstreamcli validate --no-net --explain "$work/root/usr/share/metainfo/$id.metainfo.xml" >/dev/null
    echo "ok: desktop-file-validate and appstreamcli validate pass"

    GEKALKA_PACKAGE_ROOT="$work/root" "$0" "$work/root/usr/bin/gekalka"
    exit
fi

# Unpacked: start the program as its desktop entry says, on a virtual X server.
root=$GEKALKA_PACKAGE_ROOT
source "$(dirname "$0")/../e2e/x_session.sh"
entry=$root/usr/share/applications/ru.gekalka.Gekalka.desktop
exec_line=$(sed -n 's/^Exec=//p' "$entry")
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
icon=$(sed -n 's/^Icon=//p' "$entry")
[[ -f $root/usr/share/icons/hicolor/48x48/apps/$icon.png ]] || fail "no icon $icon in hicolor"
app=$(PATH="$root/usr/bin:$PATH" command -v "$exec_line")
start
class=$(xprop -id "$window" WM_CLASS | sed 's/.*= //')
[[ $class == "\"$wm_class\", \"$wm_class\"" ]] || fail "WM_CLASS is $class, the entry says $wm_class"
has_small_icon() { xprop -id "$window" _NET_WM_ICON | grep -q "Icon (16 x 16)"; }
wait_for has_small_icon || fail "the window shows no 16 x 16 icon"
echo "ok: started as '$exec_line' from its desktop entry, WM_CLASS $class, with its icon"
xdotool key alt+F4
finish "Alt+F4"
