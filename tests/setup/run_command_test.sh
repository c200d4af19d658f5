#!/usr/bin/env bash
# The README's command that sets up, builds and starts the calculator, tools/run.sh, as a
# newcomer meets it: on a machine where no package is installed yet, it asks apt for exactly
# what building and running the calculator needs, none of what only the tests need;
# configures build/ without the tests and builds the program's target alone; says what it
# does, and opens the window, which «Выход» closes with exit code 0. It runs on a copy of the
# sources with apt, dpkg-query and cmake stood in for: every package counts as missing, what
# apt and cmake are asked is written down, and the build step puts PROGRAM, built already,
# where tools/run.sh starts it from.
# Usage: run_command_test.sh SOURCE_DIR PROGRAM
set -euo pipefail
sources=$(realpath "$1")
program=$(realpath "$2")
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

# What building and running the calculator needs (tools/install-deps.sh --program).
needed=(g++ cmake make pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
    qt6-base-private-dev libxcb1-dev libjpeg62-turbo-dev fonts-wine qt6-translations-l10n
    qt6-gtk-platformtheme qt6-wayland)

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
# Each call in a file of its own, an argument a line; building a folder puts the program
# there, as the real build would.
mkdir "$work/cmake"
cat >"$work/bin/cmake" <<STAND_IN
#!/usr/bin/env bash
set -euo pipefail
printf '%s\n' "\$@" >"\$(mktemp "$work/cmake/\$(date +%s%N).XXX")"
if [[ \${1:-} == --build ]]; then
    mkdir -p "\$2"
    cp "$program" "\$2/gekalka"
fi
STAND_IN
chmod +x "$work/bin/"*

PATH=$work/bin:$PATH "$work/clone/tools/run.sh" >"$work/said" 2>&1 &
pid=$!
source "$sources/tests/e2e/wait_for.sh"
wait_for xdotool search --onlyvisible --name '^Гекалка$' || fail "no window titled Гекалка"
window=$(xdotool search --onlyvisible --name '^Гекалка$' | head -n 1)
sleep 1 # mapped before it is painted
xdotool mousemove --window "$window" 96 544 click 1 # Выход
code=0
wait "$pid" || code=$?
pid=""
[[ $code -eq 0 ]] || fail "«Выход» ended tools/run.sh's program with code $code"
echo "ok: tools/run.sh opened the window, and «Выход» ended it with exit code 0"

asked=$(grep '^install' "$work/apt" | tr ' ' '\n' | grep -v '^-' | grep -vx install | sort -u) ||
    fail "apt was asked to install nothing"
for package in "${needed[@]}"; do
    grep -qx -- "$package" <<<"$asked" || fail "apt was not asked for $package"
done
while read -r package; do
    printf '%s\n' "${needed[@]}" | grep -qx -- "$package" ||
        fail "apt was asked for $package, which building and running the calculator do not need"
done <<<"$asked"
echo "ok: apt was asked for the ${#needed[@]} packages the program needs, and for no other"

# What cmake was asked: to configure build/ without the tests, and to build the program alone.
configured="" built=""
for file in "$work"/cmake/*; do
    mapfile -t call <"$file"
    line=${call[*]}
    if [[ ${call[0]} == --build ]]; then
        [[ ${call[1]} == build ]] || fail "tools/run.sh built ${call[1]}, not build/"
        targets=() in_targets=""
        for word in "${call[@]:2}"; do
            case $word in
            --target | -t) in_targets=1 ;;
            --) break ;;
            -*) in_targets="" ;;
            *) [[ -n $in_targets ]] && targets+=("$word") ;;
            esac
        done
        [[ ${targets[*]:-} == gekalka ]] ||
            fail "tools/run.sh built the targets '${targets[*]:-every one}', not gekalka alone: $line"
        built=1
    elif [[ " ${call[*]} " == *" -B"* || " ${call[*]} " == *" -S"* ]]; then
        folder="" testing=""
        for ((i = 0; i < ${#call[@]}; i++)); do
            word=${call[i]}
            [[ $word == -B || $word == -D ]] && word+=${call[i + 1]:-}
            case $word in
            -B*) folder=${word#-B} ;;
            -DBUILD_TESTING=* | -DBUILD_TESTING:*=*) testing=${word#*=} ;;
            esac
        done
        [[ $folder == build ]] || fail "tools/run.sh configured '$folder', not build/: $line"
        [[ $testing == OFF ]] || fail "tools/run.sh configured build/ with the tests: $line"
        configured=1
    fi
done
[[ -n $configured ]] || fail "tools/run.sh did not configure build/"
[[ -n $built ]] || fail "tools/run.sh did not build the program"
echo "ok: tools/run.sh configured build/ with BUILD_TESTING=OFF, and built only gekalka:"
for file in "$work"/cmake/*; do echo "    cmake $(paste -sd ' ' "$file")"; done
for said in "Checking the Debian packages" "Building the calculator into build/" \
    "Built build/gekalka in"; do
    grep -q "^$said" "$work/said" || fail "tools/run.sh did not say \"$said…\""
done
echo "ok: tools/run.sh said what it was doing, last: $(grep '^Built build' "$work/said")"
