# Shared by the reach checks: a 40-pixel panel along the bottom of the screen, xclock standing
# for a taskbar, given a dock's strut so that the window manager takes it out of the work area.
# shellcheck shell=bash
# Needs wait_for (wait_for.sh) and fail.

panel="" # the panel's process, for the caller to end

# Starts the panel on a screen WIDTH wide and HEIGHT high, and waits until the window manager
# has taken its strut. openbox, just started, now and then leaves a window mapped in its first
# moments unmanaged and unmapped for good, though it already names itself on the root window;
# a panel that does not show is started again.
start_panel() {
    local width=$1 height=$2 window="" attempt
    for attempt in 1 2 3; do
        LC_ALL=C xclock -geometry "${width}x40+0+$((height - 40))" -title panel >/dev/null 2>&1 &
        panel=$!
        if GEKALKA_E2E_PATIENCE=1 wait_for xdotool search --onlyvisible --name '^panel$'; then
            window=$(xdotool search --onlyvisible --name '^panel$' | head -n 1)
            break
        fi
        kill "$panel" 2>/dev/null || true
        wait "$panel" 2>/dev/null || true
        panel=""
    done
    [[ -n $window ]] || fail "no panel after $attempt starts"
    xprop -id "$window" -f _NET_WM_WINDOW_TYPE 32a -set _NET_WM_WINDOW_TYPE _NET_WM_WINDOW_TYPE_DOCK
    xprop -id "$window" -f _NET_WM_STRUT_PARTIAL 32c \
        -set _NET_WM_STRUT_PARTIAL "0,0,0,40,0,0,0,0,0,0,0,$((width - 1))"
    work_area_is_smaller() { xprop -root _NET_WORKAREA | grep -q "= 0, 0, $width, $((height - 40))"; }
    wait_for work_area_is_smaller ||
        fail "the window manager took no strut from the panel: $(xprop -root _NET_WORKAREA)"
}
