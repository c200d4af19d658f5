#!/usr/bin/env bash
# Makes a fresh Wine prefix at WINEPREFIX for the Windows build's programs, as a Windows user's
# own: made anew, telling programs it is Windows 10, with Wine's Tahoma among Windows' fonts,
# and its server left running, so
# that no program started later pays for Wine's start-up. The caller exports WINEPREFIX,
# WINEARCH, WINEDEBUG, WINEDLLOVERRIDES and the locale first, and ends the server
# (wineserver -k) when done.
set -euo pipefail
: "${WINEPREFIX:?new-wine-prefix.sh makes the prefix WINEPREFIX names}"
rm -rf "$WINEPREFIX"
mkdir -p "$(dirname "$WINEPREFIX")"
wineboot -i
wineserver -w # until the prefix's set-up has ended, and its server with it
wineserver -p # the server from now on stays up between programs
# Windows 10 (Wine 8 tells build 18362), which the program needs: Wine 8 makes a prefix
# Windows 7.
wine reg add 'HKCU\Software\Wine' /v Version /d win10 /f >/dev/null
# Windows' own fonts are in every Windows: Wine's Tahoma with Cyrillic, as the system font.
ln -sf /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
