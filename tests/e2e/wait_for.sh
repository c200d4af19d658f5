# Shared by the end-to-end checks: waiting for a command to succeed, and for processes to end.
# shellcheck shell=bash

# Waits up to ten seconds for a command to succeed (thirty with GEKALKA_E2E_PATIENCE=3, as
# a loaded machine, a sanitizer build or an emulated processor may need).
wait_for() {
    for _ in $(seq $((100 * ${GEKALKA_E2E_PATIENCE:-1}))); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

# Ends the processes named (empty names count for nothing): asked first, and those still up
# after SECONDS forced, since a window manager or a screen reader may ignore the request while
# it is busy; then reaped.
end_processes() {
    local seconds=$1 process alive
    shift
    for process in "$@"; do kill "$process" 2>/dev/null || true; done
    for _ in $(seq $((seconds * 10))); do
        alive=""
        for process in "$@"; do kill -0 "$process" 2>/dev/null && alive=1; done
        [[ -z $alive ]] && break
        sleep 0.1
    done
    for process in "$@"; do kill -9 "$process" 2>/dev/null || true; done
    wait "$@" 2>/dev/null || true
}
