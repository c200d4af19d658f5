#!/usr/bin/env bash
# The program inside weston, Debian's Wayland compositor, on its headless backend. With
# Xwayland there (WAYLAND_DISPLAY and DISPLAY both set, no platform chosen) its window is an
# X window, placed and framed as on any X desktop; with no X display it runs on Wayland
# itself, maps its window there, calculates, and shows and closes its notice and error box.
# Usage: wayland_e2e.sh PATH_TO_GEKALKA PATH_TO_WAYLAND_SESSION_TEST
set -euo pipefail
[[ -n ${E2E_TRACE:-} ]] && set -x
app=$(realpath "$1")
session_test=$(realpath "$2")
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR LC_ALL=C.UTF-8
log=$XDG_RUNTIME_DIR/weston.log
fail() {
    echo "FAIL: $*" >&2
    cat "$log" "$XDG_RUNTIME_DIR/app.log" >&2 2>/dev/null || true
    exit 1
}
source "$(dirname "$0")/wait_for.sh"

socket=gekalka-weston
weston --backend=headless-backend.so --socket=$socket --xwayland --idle-time=0 \
    --log="$log" &
weston=$!
pid=""
trap 'kill $pid $weston 2>/dev/null || true; wait $pid $weston 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
wait_for grep -q "xserver listening on display" "$log" || fail "weston started no Xwayland"
display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$log" | head -n 1)

WAYLAND_DISPLAY=$socket DISPLAY=$display "$app" 2>"$XDG_RUNTIME_DIR/app.log" &
pid=$!
wait_for env DISPLAY="$display" xdotool search --name '^Гекалка$' ||
    fail "with Xwayland there, no X window titled Гекалка"
echo "ok: with WAYLAND_DISPLAY and DISPLAY set the window is an X window on Xwayland"
kill "$pid" && wait "$pid" 2>/dev/null || true

# Natively: the window maps as a Wayland toplevel, titled as on X, and stays up.
WAYLAND_DISPLAY=$socket WAYLAND_DEBUG=1 "$app" 2>"$XDG_RUNTIME_DIR/app.log" &
pid=$!
wait_for grep -q 'xdg_toplevel@[0-9]*\.set_title("Гекалка")' "$XDG_RUNTIME_DIR/app.log" ||
    fail "with no X display the window was not mapped on Wayland"
# The compositor ties the window to the desktop entry (its icon, its name) by the app id.
grep -q 'xdg_toplevel@[0-9]*\.set_app_id("ru.gekalka.Gekalka")' "$XDG_RUNTIME_DIR/app.log" ||
    fail "the Wayland window has not the desktop entry's name as its app id"
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "with no X display the program ended by itself"
echo "ok: with no X display the window is a Wayland toplevel with the desktop entry's app id"
kill "$pid" && wait "$pid" 2>/dev/null || true

# The headless compositor has no seat, and Qt's Wayland text input crashes on a key event
# without one (a session always has a seat); so no input method is asked for here.
WAYLAND_DISPLAY=$socket QT_IM_MODULE=none "$session_test" >"$XDG_RUNTIME_DIR/app.log" 2>&1 ||
    fail "the window on Wayland"
grep -q "0 skipped" "$XDG_RUNTIME_DIR/app.log" || fail "the Wayland session test skipped"
echo "ok: on Wayland it calculates, and its notice and error box come up and close"
