#!/usr/bin/env bash
# Runs a command on a virtual X server of its own, as xvfb-run does, with the server's
# arguments before "--". The server picks a free display itself (-displayfd), where
# xvfb-run -a guesses one from the lock files it sees, and names it only once it takes
# connections. It never resets (-noreset): by default an X server starts afresh whenever its
# last client leaves, and a client that connects meanwhile is turned away. A check that
# polls the server (xprop, until the window manager is up) while the window manager is
# still connecting would otherwise lose the window manager now and then.
# Usage: virtual_x.sh [SERVER_ARGUMENT...] -- COMMAND [ARGUMENT...]
set -euo pipefail
server_arguments=()
while [[ $# -gt 0 && $1 != -- ]]; do
    server_arguments+=("$1")
    shift
done
[[ $# -ge 2 ]] || { echo "usage: virtual_x.sh [SERVER_ARGUMENT...] -- COMMAND..." >&2; exit 2; }
shift

state=$(mktemp -d)
server=""
trap '[[ -n $server ]] && { kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; }
      rm -rf "$state"' EXIT
Xvfb -displayfd 3 -nolisten tcp -noreset "${server_arguments[@]}" 3>"$state/display" \
    2>"$state/server.log" &
server=$!
for _ in $(seq 200); do
    [[ -s $state/display ]] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.05
done
if [[ ! -s $state/display ]]; then
    echo "virtual_x.sh: Xvfb did not start" >&2
    cat "$state/server.log" >&2
    exit 1
fi
DISPLAY=:$(head -n 1 "$state/display") "$@"
