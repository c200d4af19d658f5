#!/usr/bin/env bash
# The calculator on Windows, from this Linux machine: builds (once per machine, cached outside
# the checkout) static Qt and the other libraries for MinGW-w64, cross-builds the whole project
# into build-windows/, and proves it under Wine in a fresh Wine prefix of its own on a virtual X
# server with openbox: the logic tests, the differential test against the exact reference and
# the fuzz corpora; the window's suites on Qt's windows platform, that is on real Win32 windows;
# the program used as a person would (tests/windows/program_e2e.sh) and random input on it
# (tests/windows/monkey_e2e.sh); what a screen reader is told through UI Automation
# (tests/windows/screen_reader_e2e.sh); the whole window within reach on a small screen at
# three scales (tests/windows/reach_e2e.sh); the installer and the portable zip as a user and
# an administrator meet them (tests/windows/installer_check.sh); and that a second build of
# the program in another folder hands out the same bytes (tests/windows/reproducible_test.sh).
# tools/test.sh runs this after the arm64 stage, with the libraries it had built meanwhile
# (GEKALKA_WINDOWS_PREFIX), and with --install-only at its start, when it installs everything.
set -euo pipefail
cd "$(dirname "$0")/.."

# The window's suites that cannot apply on Windows, each with its reason.
inapplicable=(
    # Fontconfig's settings of a Linux desktop, read through an XDG folder.
    main_window_on_a_full_hinting_desktop
    missing_font
    # The desktop's font changed through a platform theme of the test's own, a plugin for
    # Linux's platforms; on Windows the windows platform's own theme reads the system's.
    desktop_font
    # The font files the process has mapped, read from Linux's /proc/self/maps.
    start_up_fonts
)

if [[ -z ${GEKALKA_WINE_SESSION:-} ]]; then
    # A Russian user's Windows: Wine takes the user's regional settings from the locale.
    tools/install-deps.sh wine wine64 nsis icoutils locales xvfb xauth openbox xdotool x11-utils \
        xclip wmctrl netpbm ninja-build python3
    tools/add-locale.sh ru_RU.UTF-8
    [[ ${1:-} == --install-only ]] && exit 0
    # The libraries are built here unless they were built beside the earlier stages.
    prefix=${GEKALKA_WINDOWS_PREFIX:-}
    if [[ -z $prefix ]]; then
        start=$SECONDS
        prefix=$(tools/windows/build-prerequisites.sh)
        echo "Windows libraries: $prefix ($((SECONDS - start)) s)"
    fi
    exec env GEKALKA_WINE_SESSION=1 GEKALKA_WINDOWS_PREFIX="$prefix" \
        tests/e2e/virtual_x.sh -screen 0 1280x800x24 -- "$0" "$@"
fi

# On the virtual X server now: its window manager and a fresh Wine prefix, whose server stays
# up for the whole stage.
stage=$SECONDS
export WINEPREFIX=$PWD/build-windows/wine-prefix WINEARCH=win64 WINEDEBUG=-all
export GEKALKA_WINE_LOCALE=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8
# No .NET or Gecko installers at the prefix's creation: the program needs neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
openbox >/dev/null 2>&1 &
wm=$!
end_session() {
    wineserver -k 2>/dev/null || true
    kill "$wm" 2>/dev/null || true
    wait "$wm" 2>/dev/null || true
}
trap end_session EXIT
source tests/e2e/wait_for.sh
wait_for xprop -root _NET_SUPPORTING_WM_CHECK || { echo "openbox did not start" >&2; exit 1; }

tools/windows/new-wine-prefix.sh
echo "Wine prefix: $WINEPREFIX, $(wine --version), sDecimal" \
    "$(wine reg query 'HKCU\Control Panel\International' /v sDecimal | tr -d '\r' |
       awk '/sDecimal/{print $3}')"

cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE=tools/cross/x86_64-w64-mingw32.cmake \
    -DGEKALKA_WINDOWS_PREFIX="$GEKALKA_WINDOWS_PREFIX" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/tools/windows/wine-run.sh"
cmake --build build-windows -j"$(nproc 2>/dev/null || echo 2)"
# What is handed out, and the earlier version's installer that the installer's check upgrades.
cmake --build build-windows --target installer earlier_installer portable_zip

program=build-windows/gekalka.exe
headers=$(LC_ALL=C x86_64-w64-mingw32-objdump -p "$program")
grep -qi 'subsystem.*Windows GUI' <<<"$headers" || { echo "FAIL: $program is no GUI program"; exit 1; }
dlls=$(awk '/DLL Name:/{print $3}' <<<"$headers" | sort -f | tr '\n' ' ')
# No DLL of Qt, of the compiler's run-time or of a library the program links in statically.
if grep -qiE 'qt6|libstdc|libgcc|winpthread|jpeg|gmp|zlib|png|harfbuzz|pcre' <<<"$dlls"; then
    echo "FAIL: $program needs DLLs that Windows does not have: $dlls"
    exit 1
fi
echo "ok: $program, $(du -k "$program" | cut -f1) KiB with its debugging information," \
    "needs only Windows' own DLLs: $dlls"
# Its application manifest: made for Windows 10 and 11 and nothing earlier, where it does not
# start, aware of each monitor's DPI (v2).
manifest=$(wrestool -x --raw --type=24 "$program" 2>/dev/null | tr -d '\r')
supported=$(sed -n 's/.*<supportedOS Id="\([^"]*\)".*/\1/p' <<<"$manifest" | paste -sd ' ')
[[ $supported == '{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}' ]] ||
    { echo "FAIL: $program's manifest declares the Windows '$supported'"; exit 1; }
grep -qF '>PerMonitorV2</dpiAwareness>' <<<"$manifest" ||
    { echo "FAIL: $program's manifest lacks per-monitor DPI awareness (v2)"; exit 1; }
# dpiAware is read only by Windows before 10 1607, which the program does not run on.
! grep -q '<dpiAware[ >]' <<<"$manifest" || { echo "FAIL: $program's manifest has dpiAware"; exit 1; }
echo "ok: $program's manifest declares Windows 10 and 11 alone and per-monitor DPI awareness (v2)"
# What is handed out is the same from every build of the commit, and names no folder here.
tests/windows/reproducible_test.sh build-windows

ctest --test-dir build-windows --output-on-failure -j2 -L logic
excluded=$(IFS='|'; echo "^(${inapplicable[*]})\$")
# One window at a time on the one display; verbose for the runs of the program, of the
# installer and of random input, which the log quotes.
if ! ctest --test-dir build-windows --output-on-failure -LE logic \
    -E "$excluded|^wine_(program|installer|monkey)\$"; then
    for report in build-windows/window-tests/*.txt; do
        grep -q '^FAIL!' "$report" && { echo "== $report"; grep -v '^PASS' "$report"; }
    done
    exit 1
fi
ctest --test-dir build-windows --verbose -R '^wine_(program|installer)$'
# Random input for a few minutes (tests/windows/monkey_e2e.sh): its seed and what it met.
ctest --test-dir build-windows --verbose -R '^wine_monkey$'

shipped=build-windows/packaging/windows/shipped/gekalka.exe
for file in "$shipped" build-windows/gekalka-*-setup.exe build-windows/gekalka-*-portable.zip; do
    echo "made: $file, $(du -k "$file" | cut -f1) KiB"
done
echo "Windows stage: $((SECONDS - stage)) s"
