#!/usr/bin/env bash
# Random input on the Windows program under Wine (tests/e2e/monkey.py), on the X display and
# in the Wine prefix of tools/test-windows.sh. The error box's text is read as Windows users
# copy it, by Ctrl+C in the box; the notice, a dialog of the program's own, offers its text to
# nothing that Wine can read, and is held to closing as the notice does.
# The clicks land in the client area, which lies below the caption that Wine draws inside the
# X window of a tool window: where, window_facts tells. After each event wait_until_idle waits
# until the program has handled it, so that a box it makes late does not take the next keys.
# Usage: monkey_e2e.sh GEKALKA_EXE PAYMENT_REFERENCE_EXE WINDOW_FACTS_EXE WAIT_UNTIL_IDLE_EXE
#                     [SECONDS]
set -euo pipefail
app=$1
reference=$2
window_facts=$3
wait_until_idle=$4
seconds=${5:-150}
: "${DISPLAY:?monkey_e2e.sh runs on the X display of tools/test-windows.sh}"
source "$(dirname "$0")/under_wine.sh"
# Wine's heap keeps the blocks of the long texts, those below half a megabyte, for later use
# rather than giving them back: some 110 MiB after five minutes, where Linux keeps 20.
exec /usr/bin/python3 "$(dirname "$0")/../e2e/monkey.py" --boxes copy --seconds "$seconds" \
    --memory-bound 256 \
    --client-facts "${run[@]}" "$window_facts" Гекалка \
    --idle "${run[@]}" "$wait_until_idle" Гекалка \
    --reference "${run[@]}" "$reference" -- "${run[@]}" "$app"
