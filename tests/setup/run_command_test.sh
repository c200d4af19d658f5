#!/usr/bin/env bash
# The README's command that sets up, builds and starts the calculator, tools/run.sh, as a
# newcomer meets it: on a machine where no package is installed yet, it asks apt for what
# building and running the calculator needs and for none of what only the tests need, builds
# the program and no test, says what it does, and opens the window, which «Выход» closes with
# exit code 0. A copy of the sources is set up and built, with apt and dpkg-query stood in for:
# every package counts as missing, and what apt is asked for is written down (the packages
# themselves are on the machine already, so the build is real).
# Usage: run_command_test.sh SOURCE_DIR
set -euo pipefail
sources=$(realpath "$1")
if [[ -z ${GEKALKA_E2E_DISPLAY:-} ]]; then
    exec env GEKALKA_E2E_DISPLAY=1 "$sources/tests/e2e/virtual_x.sh" -screen 0 1280x800x24 -- \
        "$0" "$@"
fi
work=$(mktemp -d)
pid=""
trap '[[ -n $pid ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    cat "$work/said" >&2 2>/dev/null || true
    exit 1
}

# The sources as a clone has them, with what is not committed yet, and no build folders.
mkdir "$work/clone"
if git -C "$sources" rev-parse --show-toplevel >/dev/null 2>&1; then
    (cd "$sources" && git ls-files -z --cached --others --exclude-standard |
        xargs -0 tar -cf - --no-recursion 2>/dev/null) | tar -xf - -C "$work/clone"
else
    tar -C "$sources" --exclude='./build*' -cf - . | tar -xf - -C "$work/clone"
fi

mkdir "$work/bin"
cat >"$work/bin/dpkg-query" <<'STAND_IN'
#!/bin/sh
exit 1 # no package is installed
STAND_IN
cat >"$work/bin/apt-get" <<STAND_IN
#!/bin/sh
echo "\$*" >>"$work/apt"
STAND_IN
cat >"$work/bin/sudo" <<'STAND_IN'
#!/bin/sh
exec "$@"
STAND_IN
chmod +x "$work/bin/"*

PATH=$work/bin:$PATH "$work/clone/tools/run.sh" >"$work/said" 2>&1 &
pid=$!
source "$sources/tests/e2e/wait_for.sh"
# Building the program takes minutes on a small machine.
GEKALKA_E2E_PATIENCE=$((60 * ${GEKALKA_E2E_PATIENCE:-1})) wait_for \
    xdotool search --onlyvisible --name '^Гекалка$' || fail "no window titled Гекалка"
window=$(xdotool search --onlyvisible --name '^Гекалка$' | head -n 1)
sleep 1 # mapped before it is painted
xdotool mousemove --window "$window" 96 544 click 1 # Выход
code=0
wait "$pid" || code=$?
pid=""
[[ $code -eq 0 ]] || fail "«Выход» ended tools/run.sh's program with code $code"
echo "ok: tools/run.sh opened the window, and «Выход» ended it with exit code 0"

asked=$(grep '^install' "$work/apt" | tr ' ' '\n' | grep -v '^-' | sort -u) ||
    fail "apt was asked to install nothing"
for needed in g++ cmake qt6-base-dev libjpeg62-turbo-dev fonts-wine qt6-translations-l10n; do
    grep -qx "$needed" <<<"$asked" || fail "apt was not asked for $needed"
done
for test_only in libgtest-dev libbenchmark-dev libgmp-dev xvfb xdotool openbox fluxbox \
    xfwm4 icewm weston orca speech-dispatcher espeak-ng xsettingsd lintian appstream; do
    grep -qx "$test_only" <<<"$asked" && fail "apt was asked for $test_only, which only the tests need"
done
echo "ok: apt was asked for $(grep -vc '^install$' <<<"$asked") packages, none of them the tests' alone"

built=$(sed -n 's/.*Built target \([^ ]*\).*/\1/p' "$work/said" | sort -u | paste -sd ' ')
tests=$(tr ' ' '\n' <<<"$built" | grep -E 'test|bench|fuzz|first_frame|floor|support' || true)
[[ -z $tests ]] || fail "tools/run.sh built $tests"
[[ ! -e $work/clone/build/tests ]] || fail "tools/run.sh configured the tests"
echo "ok: tools/run.sh built $built and no test"
for said in "Checking the Debian packages" "Building the calculator into build/" \
    "Built build/gekalka in"; do
    grep -q "^$said" "$work/said" || fail "tools/run.sh did not say \"$said…\""
done
echo "ok: tools/run.sh said what it was doing, last: $(grep '^Built build' "$work/said")"
