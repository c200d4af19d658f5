#!/usr/bin/env bash
# Adds a locale as Debian keeps its own: named in /etc/locale.gen and built by locale-gen. A
# later reconfiguration of the locales package (any apt run that touches it) rebuilds the
# locale archive from that file alone, and drops a locale that localedef made by itself.
# Nothing is done where the locale is there already; otherwise it runs as root, or through sudo
# without asking (a run of the tests asked for sudo's password when it installed packages).
# Usage: add-locale.sh LOCALE   (as ru_RU.UTF-8, whose character set follows the point)
set -euo pipefail

# locale -a names ru_RU.UTF-8 as ru_RU.utf8.
charset=${1#*.}
charset=${charset//-/}
locale -a | grep -qix "${1%%.*}.${charset}" && exit 0
if [[ $(id -u) -ne 0 ]]; then
    sudo -n "$0" "$@" && exit 0
    echo "No $1 locale, and no root to make it" >&2
    exit 1
fi
echo "Making the locale $1"

line="$1 ${1#*.}"
pattern=${line//./\\.}
# Debian's file lists every locale it knows commented out: uncommented there, else appended.
if grep -qx "# *$pattern" /etc/locale.gen; then
    sed -i "s/^# *$pattern\$/$line/" /etc/locale.gen
elif ! grep -qx "$pattern" /etc/locale.gen; then
    echo "$line" >>/etc/locale.gen
fi
locale-gen
