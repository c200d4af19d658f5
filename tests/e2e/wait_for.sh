# Shared by the end-to-end checks: waiting for a command to succeed.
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
