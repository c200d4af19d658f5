#!/usr/bin/env bash
# The Windows program's first frame under Wine beside that of a bare Qt window built the same
# way (bench/floor_window.cpp, static Qt for MinGW): both started RUNS times in turn under
# bench/first_frame.cpp on a fresh Xvfb without a window manager, in a Wine prefix of their own
# whose server stays up, so that no run pays for starting Wine's own services. Prints the
# medians of the milliseconds to the first mapped window and to its first painted frame, and
# the sizes of the two programs, stripped as they are handed out. Needs the native build (build/, for first_frame) and the Windows one
# (build-windows/), as tools/test.sh leaves them; prints figures only, never fails on a time.
# Usage: bench/startup-wine.sh [RUNS]   (default 9)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-9}
first_frame=$root/build/first_frame
programs=("$root/build-windows/gekalka.exe" "$root/build-windows/floor_window.exe")
names=(gekalka floor)
for file in "$first_frame" "${programs[@]}"; do
    [[ -x $file || -f $file ]] || { echo "missing $file: run tools/test.sh first" >&2; exit 1; }
done

if [[ -z ${GEKALKA_BENCH_DISPLAY:-} ]]; then
    exec env GEKALKA_BENCH_DISPLAY=1 "$root/tests/e2e/virtual_x.sh" \
        -screen 0 1280x1024x24 -br -- "$0" "$@"
fi
state=$(mktemp -d)
export WINEPREFIX=$state/wine WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export GEKALKA_WINE_LOCALE=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8
trap 'wineserver -k 2>/dev/null || true; rm -rf "$state"' EXIT
"$root/tools/windows/new-wine-prefix.sh" 2>/dev/null
run=("$root/tools/windows/wine-run.sh")
# Both as they are handed out, without their debugging information.
for k in 0 1; do
    x86_64-w64-mingw32-strip -o "$state/${names[$k]}.exe" "${programs[$k]}"
    programs[$k]=$state/${names[$k]}.exe
done

# One round first, not counted: Wine's and the programs' files are then in the page cache.
for program in "${programs[@]}"; do
    "$first_frame" --idle 0 -- "${run[@]}" "$program" >/dev/null 2>&1 || true
done
for ((i = 1; i <= runs; i++)); do
    for k in 0 1; do
        line=$("$first_frame" --idle 0 --timeout 60 -- "${run[@]}" "${programs[$k]}" 2>/dev/null) ||
            { echo "  ${names[$k]}: no painted frame in run $i" >&2; continue; }
        awk '{ for (i = 1; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] }
               print v["map_ms"], v["paint_ms"] }' <<<"$line" >>"$state/${names[$k]}"
    done
done

median() {
    sort -g | awk '{ v[NR] = $1 } END {
        if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2];
        else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
export LC_ALL=C # the figures with a decimal point
echo "Medians of $runs runs each under $(wine --version) on Xvfb, $(date -u +%F):"
printf '%-10s %10s %14s %16s\n' program "size (MB)" "mapped (ms)" "painted (ms)"
for k in 0 1; do
    file=$state/${names[$k]}
    touch "$file"
    printf '%-10s %10.1f %14.1f %16.1f\n' "${names[$k]}" \
        "$(du -k "${programs[$k]}" | awk '{ print $1 / 1024 }')" \
        "$(cut -d' ' -f1 "$file" | median)" "$(cut -d' ' -f2 "$file" | median)"
done
