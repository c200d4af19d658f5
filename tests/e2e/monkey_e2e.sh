#!/usr/bin/env bash
# Random input on the real window (tests/e2e/monkey.py), on a virtual X server under openbox,
# with a session bus of its own on which the boxes' texts are read as a screen reader reads
# them, through AT-SPI.
# Usage: monkey_e2e.sh PATH_TO_GEKALKA PATH_TO_PAYMENT_REFERENCE [MEMORY_BOUND_MIB [SECONDS]]
source "$(dirname "$0")/x_session.sh"
reference=$(realpath "$2")
bound=${3:-128}
seconds=${4:-150}

dbus-daemon --session --nofork --print-address=3 3>"$XDG_RUNTIME_DIR/bus" >/dev/null 2>&1 &
bus=$!
wait_for test -s "$XDG_RUNTIME_DIR/bus" || fail "no session bus"
export DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$XDG_RUNTIME_DIR/bus")
# Freed blocks of 128 KiB and more go back to the system at once, so that the resident memory
# follows what the program holds rather than the high-water mark of glibc's heap.
export MALLOC_MMAP_THRESHOLD_=131072
/usr/bin/python3 "$(dirname "$0")/monkey.py" --boxes atspi --seconds "$seconds" \
    --memory-bound "$bound" --reference "$reference" -- "$app" ||
    fail "the random input found a fault (above)"
