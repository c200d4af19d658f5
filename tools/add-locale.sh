#!/usr/bin/env bash
# Adds a locale as Debian keeps its own: named in /etc/locale.gen and built by locale-gen. A
# later reconfiguration of the locales package (any apt run that touches it) rebuilds the
# locale archive from that file alone, and drops a locale that localedef made by itself.
# Usage: add-locale.sh LOCALE   (as ru_RU.UTF-8, whose character set follows the point); as root
set -euo pipefail

line="$1 ${1#*.}"
pattern=${line//./\\.}
# Debian's file lists every locale it knows commented out: uncommented there, else appended.
if grep -qx "# *$pattern" /etc/locale.gen; then
    sed -i "s/^# *$pattern\$/$line/" /etc/locale.gen
elif ! grep -qx "$pattern" /etc/locale.gen; then
    echo "$line" >>/etc/locale.gen
fi
locale-gen
