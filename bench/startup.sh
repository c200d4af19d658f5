#!/usr/bin/env bash
# Start-up, memory and idle cost of the calculator beside the floor that Qt itself sets
# (bench/floor_window.cpp) and a peer calculator, Debian's speedcrunch. Builds what it
# needs into build-bench/ (Release), then on a fresh Xvfb runs the three in turn, RUNS times
# each, under bench/first_frame.cpp, and COUNTS times each under valgrind's callgrind to
# count their instructions to the first frame; prints the medians and the ratios. It prints
# figures only and never fails on a time.
# Usage: bench/startup.sh [RUNS [COUNTS]]   (default 7 and 3; GEKALKA_BENCH_JOBS=N builds
# with N jobs; GEKALKA_BENCH_PROGRAM=PATH measures that build of the calculator, one of an
# earlier commit say, in place of this tree's)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-bench
runs=${1:-7}
counts=${2:-3}
idle_seconds=5

if [[ -z ${GEKALKA_BENCH_DISPLAY:-} ]]; then
    # The peer and valgrind are wanted by this script only, so the ordinary set-up does not
    # install them.
    "$root/tools/install-deps.sh" speedcrunch valgrind
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DGEKALKA_BENCHMARKS=ON >/dev/null
    cmake --build "$build" -j"${GEKALKA_BENCH_JOBS:-1}" --target gekalka floor_window first_frame
    # Then again on a fresh X server of its own, the end-to-end checks' (it never resets,
    # so no run starts while the server is still starting afresh after the one before). No
    # window manager: a reparenting one such as openbox maps its own frame first and paints
    # its decorations at once, so first_frame would time the manager rather than the
    # program; without one, each program's own top-level window is watched. A plain black
    # root (-br), so that a window mapped before its program has drawn it shows one colour,
    # never the root's pattern.
    exec env GEKALKA_BENCH_DISPLAY=1 "$root/tests/e2e/virtual_x.sh" \
        -screen 0 1280x1024x24 -br -- "$0" "$@"
fi
first_frame=$build/first_frame
state=$(mktemp -d)
trap 'rm -rf "$state"' EXIT

# Each program gets the same empty settings, so none reads a session of an earlier run
# (speedcrunch keeps its history there).
export XDG_CONFIG_HOME=$state/config XDG_DATA_HOME=$state/data XDG_RUNTIME_DIR=$state/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export LC_ALL=C.UTF-8
unset QT_QPA_PLATFORM QT_SCALE_FACTOR

names=(gekalka floor speedcrunch)
commands=("${GEKALKA_BENCH_PROGRAM:-$build/gekalka}" "$build/floor_window" speedcrunch)

# One run of program i; appends "map paint rss wakeups" to its file, or says why not.
measure()
{
    local i=$1 line
    if ! line=$("$first_frame" --idle "$idle_seconds" -- "${commands[$i]}" 2>/dev/null); then
        echo "  ${names[$i]}: no painted frame in this run" >&2
        return 0
    fi
    # map_ms=… paint_ms=… rss_kb=… idle_wakeups_per_s=…
    awk '{ for (i = 1; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] }
           print v["map_ms"], v["paint_ms"], v["rss_kb"], v["idle_wakeups_per_s"] }' \
        <<<"$line" >>"$state/${names[$i]}"
}

# One round first, not counted: the files of all three are then in the page cache alike.
for i in 0 1 2; do
    "$first_frame" --idle 0 -- "${commands[$i]}" >/dev/null 2>&1 || true
done
for ((run = 1; run <= runs; run++)); do
    echo "run $run of $runs" >&2
    for i in 0 1 2; do
        measure "$i"
    done
done

# One count of program i's instructions under callgrind; appends it to its file. What is
# counted: every instruction of the program's process, in all its threads, from the first
# one of its dynamic loader after exec until the program first hands a window's image to the
# X server (the entry to xcb_shm_put_image or xcb_put_image, through which Qt sends its
# painted backing store), where callgrind writes its first dump (the file's part 1). Helper
# processes it starts (D-Bus's autolaunch) are profiled apart and left out, and so is the
# X server's own work. first_frame ends the program once it sees the painted window, so
# whatever runs after that lands in later parts or none. The count does not drift with the
# machine's load; it varies by a few thousandths at most from count to count (the spread
# column shows it): the same calls of the string functions cost more or less, most likely as
# the threads interleave differently and so leave the strings at other addresses.
count_instructions()
{
    local i=$1 run=$2 part
    local out=$state/callgrind.${names[$i]}.$run
    if ! "$first_frame" --idle 0 --timeout 600 -- valgrind -q --tool=callgrind \
        --callgrind-out-file="$out.%p" --dump-before=xcb_shm_put_image \
        --dump-before=xcb_put_image "${commands[$i]}" >/dev/null 2>&1; then
        echo "  ${names[$i]}: no painted frame under callgrind in this count" >&2
        return 0
    fi
    for part in "$out".*.1; do
        [[ -f $part ]] || continue
        awk '/^desc: Trigger: --dump-before/ { dumped = 1 }
             dumped && /^totals:/ { print $2; exit }' "$part" >>"$state/${names[$i]}.instructions"
        return 0
    done
    echo "  ${names[$i]}: callgrind wrote no count up to the first frame" >&2
}

for ((count = 1; count <= counts; count++)); do
    echo "count $count of $counts under callgrind" >&2
    for i in 0 1 2; do
        count_instructions "$i" "$count"
    done
done

median()
{
    sort -g | awk '{ v[NR] = $1 } END {
        if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2];
        else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

declare -A med
for name in "${names[@]}"; do
    [[ -f $state/$name ]] || touch "$state/$name"
    for column in 1 2 3 4; do
        med[$name,$column]=$(cut -d' ' -f"$column" "$state/$name" | median)
    done
    med[$name,count]=$(wc -l <"$state/$name")
    med[$name,wakeups]=$(cut -d' ' -f4 "$state/$name" | sort -g | tail -n 1)
    counted=$state/$name.instructions
    [[ -f $counted ]] || touch "$counted"
    med[$name,instructions]=$(median <"$counted")
    med[$name,counts]=$(wc -l <"$counted")
    # From the fewest to the most instructions counted, as a share of the median.
    med[$name,spread]=$(sort -g "$counted" | awk -v median="${med[$name,instructions]}" '
        NR == 1 { least = $1 } { most = $1 }
        END { if (NR > 0 && median > 0) printf "%.2f", 100 * (most - least) / median; else print "-" }')
done

echo
echo "Medians of $runs runs each on Xvfb without a window manager, $(date -u +%F):"
printf '%-12s %5s %14s %16s %12s %22s\n' program runs "mapped (ms)" "painted (ms)" "RSS (MB)" \
    "wake-ups/s idle ${idle_seconds}s"
for name in "${names[@]}"; do
    printf '%-12s %5s %14.1f %16.1f %12.1f %22.1f\n' "$name" "${med[$name,count]}" \
        "${med[$name,1]}" "${med[$name,2]}" "$(awk "BEGIN { print ${med[$name,3]} / 1024 }")" \
        "${med[$name,4]}"
done

echo
echo "Instructions from exec to the first frame under callgrind, medians of $counts counts each:"
printf '%-12s %6s %18s %12s\n' program counts "instructions (M)" "spread (%)"
for name in "${names[@]}"; do
    printf '%-12s %6s %18s %12s\n' "$name" "${med[$name,counts]}" \
        "$(awk -v n="${med[$name,instructions]}" \
            'BEGIN { if (n + 0 > 0) printf "%.2f", n / 1e6; else print "-" }')" \
        "${med[$name,spread]}"
done

ratio()
{
    awk "BEGIN { if ($2 > 0) printf \"%.2f\", $1 / $2; else print \"-\" }"
}
echo
printf '%-18s %14s %16s %12s %14s\n' ratio mapped painted RSS instructions
for other in floor speedcrunch; do
    label=gekalka/$other
    [[ $other == speedcrunch ]] && label=gekalka/peer
    printf '%-18s %14s %16s %12s %14s\n' "$label" \
        "$(ratio "${med[gekalka,1]}" "${med[$other,1]}")" \
        "$(ratio "${med[gekalka,2]}" "${med[$other,2]}")" \
        "$(ratio "${med[gekalka,3]}" "${med[$other,3]}")" \
        "$(ratio "${med[gekalka,instructions]}" "${med[$other,instructions]}")"
done

# The targets, for the reader; the script never fails on them.
met()
{
    if awk "BEGIN { exit !($1) }"; then echo met; else echo "not met"; fi
}
echo
echo "Targets:"
echo "  painted <= 1.1 x floor:   $(met "${med[gekalka,2]} <= 1.1 * ${med[floor,2]}")"
echo "  painted <= 0.6 x peer:    $(met "${med[gekalka,2]} <= 0.6 * ${med[speedcrunch,2]}")"
echo "  RSS <= floor + 6 MB:      $(met "${med[gekalka,3]} <= ${med[floor,3]} + 6 * 1024")"
echo "  no wake-ups when idle:    $(met "${med[gekalka,wakeups]:-1} == 0") (the most in one run: ${med[gekalka,wakeups]:-none}/s)"
