# Shared by the end-to-end checks: a virtual X server with openbox (or the window manager
# that GEKALKA_E2E_WM names: openbox, fluxbox, xfwm4 or icewm), the program started on it,
# and the user's ways of acting on its window. Source it from a script whose first argument
# is the program: it re-runs that script on a virtual X server of its own first.
# shellcheck shell=bash
set -euo pipefail
[[ -n ${E2E_TRACE:-} ]] && set -x

app=$(realpath "$1")
# GEKALKA_E2E_SCREEN sets the virtual screen's size, 1280x800 unless told.
if [[ -z ${GEKALKA_E2E_DISPLAY:-} ]]; then
    exec env GEKALKA_E2E_DISPLAY=1 "$(dirname "${BASH_SOURCE[0]}")/virtual_x.sh" \
        -screen 0 "${GEKALKA_E2E_SCREEN:-1280x800}x24" -- "$0" "$@"
fi

# The session's own folder, its runtime folder too, gone when the check ends.
session=$(mktemp -d)
trap 'rm -rf "$session"' EXIT
log=$session/log
shot=${TMPDIR:-/tmp}/gekalka-e2e-failure.png
fail() {
    echo "FAIL: $*" >&2
    [[ -f $log ]] && cat "$log" >&2 # what the program said, once it was started
    if [[ -n ${window:-} ]] && command -v pnmtopng >/dev/null; then
        xwd -id "$window" -silent | xwdtopnm 2>/dev/null | pnmtopng >"$shot" 2>/dev/null &&
            echo "the window at the failure: $shot" >&2
    fi
    exit 1
}
source "$(dirname "${BASH_SOURCE[0]}")/window_actions.sh"

export LC_ALL=C.UTF-8 XDG_RUNTIME_DIR=$session
# A program built for another processor runs under its emulator (GEKALKA_E2E_EMULATOR, as
# "qemu-aarch64 -L /"), through a starter that stands in for it everywhere below.
if [[ -n ${GEKALKA_E2E_EMULATOR:-} ]]; then
    starter=$XDG_RUNTIME_DIR/gekalka-emulated
    printf '#!/bin/sh\nexec %s %q "$@"\n' "$GEKALKA_E2E_EMULATOR" "$app" >"$starter"
    chmod +x "$starter"
    app=$starter
fi
wm_name=${GEKALKA_E2E_WM:-openbox}
case $wm_name in
openbox) openbox >/dev/null 2>&1 & ;;
fluxbox)
    # It writes its settings in HOME. Its style's wallpaper would go through fbsetbg, which
    # with ImageMagick's display installed fails on Xvfb and puts up a message that takes the
    # focus: no wallpaper.
    mkdir -p "$XDG_RUNTIME_DIR/.fluxbox"
    echo "background: none" >"$XDG_RUNTIME_DIR/.fluxbox/overlay"
    HOME=$XDG_RUNTIME_DIR fluxbox >/dev/null 2>&1 &
    ;;
xfwm4)
    # Xfce's reads its settings, its keys among them, from xfconfd, which a D-Bus session bus
    # of its own starts; the bus ends with the session. Xvfb offers no compositing.
    dbus-daemon --session --nofork --print-address=3 3>"$XDG_RUNTIME_DIR/bus" 2>/dev/null &
    bus=$!
    wait_for test -s "$XDG_RUNTIME_DIR/bus" || fail "no D-Bus session bus for xfwm4"
    HOME=$XDG_RUNTIME_DIR DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$XDG_RUNTIME_DIR/bus") \
        NO_AT_BRIDGE=1 xfwm4 --compositor=off >/dev/null 2>&1 &
    ;;
icewm) HOME=$XDG_RUNTIME_DIR icewm >/dev/null 2>&1 & ;; # the bare window manager, taskbar and all
*) fail "no window manager $wm_name for the checks" ;;
esac
wm=$!
bus=${bus:-}
# At the end the window manager and the program go, asked first and then forced (a window
# manager may ignore the request while it is busy), before their folder goes.
end_session() {
    end_processes 3 $wm $pid $bus
    rm -rf "$session"
}
trap end_session EXIT
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }
wait_for wm_running || fail "$wm_name did not start"

# The window closed as by its close button: the window manager is asked to close it, and it
# asks the program (_NET_CLOSE_WINDOW, then WM_DELETE_WINDOW). The checks of the window's
# place end the program so: on a loaded machine openbox now and then dropped the first
# Alt+F4 sent so soon after the window was mapped (one run in five to fifteen; a second one,
# ten seconds later, always closed it), and the keys' own checks send Alt+F4 after the user's
# work, where it was never lost.
close_by_window_manager() { wmctrl -i -c "$window"; }

# The window manager's frame around the window's client area: the window's ancestor just
# below the root.
frame_window() {
    local root frame=$window parent
    root=$(xwininfo -root | awk '/Window id:/{print $4}')
    while parent=$(xwininfo -tree -id "$frame" | awk '/Parent window id:/{print $4}') &&
        [[ $parent != "$root" && $parent != 0x0 ]]; do
        frame=$parent
    done
    echo "$frame"
}
# What a field shows, selected from its start to its end as a user would (Home, Shift+End;
# no Ctrl character, which the entry fields' key rules discard) and read from the X
# primary selection.
field_text() {
    xclip -selection primary -loops 1 </dev/null # an empty field selects nothing to read
    click "$1" "$2"
    xdotool key --clearmodifiers Home shift+End
    sleep 0.2
    xclip -o -selection primary 2>/dev/null || true
}
