#!/usr/bin/env bash
# Sets up, builds and runs every test: the logic, the window (offscreen) and end to end on Xvfb;
# then builds everything again with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs every test there too, failing on any report; then, on x86-64,
# cross-builds for arm64 into build-arm64/ and runs the logic and the program there under
# qemu-user (tools/test-arm64.sh), and cross-builds for Windows into build-windows/ and runs
# the tests, the program and its installer there under Wine (tools/test-windows.sh).
# At its end, passed or not, it prints how long each stage took.
set -euo pipefail
cd "$(dirname "$0")/.."

run_start=$SECONDS
stage_name=""
stage_start=0
stage_times=()
# Starts the stage NAME, ending the one before it.
stage() {
    end_stage
    stage_name=$1
    stage_start=$SECONDS
    echo "=== $stage_name"
}
end_stage() {
    [[ -n $stage_name ]] &&
        stage_times+=("$(printf '  %-34s %5d s' "$stage_name" $((SECONDS - stage_start)))")
    stage_name=""
}
libraries=""
finish() {
    local code=$?
    [[ $code -ne 0 && -n $stage_name ]] && stage_name="$stage_name (failed)"
    end_stage
    # A run that stops early takes the Windows libraries' build down with it; a later run
    # resumes it where it stopped.
    [[ -n $libraries ]] && kill -TERM -- "-$libraries" 2>/dev/null
    echo "Stage times:"
    printf '%s\n' "${stage_times[@]}"
    printf '  %-34s %5d s\n' "all" $((SECONDS - run_start))
    exit "$code"
}
trap finish EXIT

cross=""
[[ $(uname -m) == x86_64 ]] && cross=1

stage "install"
tools/install-deps.sh
if [[ -n $cross ]]; then
    tools/test-arm64.sh --install-only
    tools/test-windows.sh --install-only
    # The Windows libraries take half an hour on two processors the first time on a machine,
    # and the Linux stages mostly wait on windows and timers: the build goes on beside them,
    # at the lowest priority for the processors and the disk, and the Windows stage joins it.
    # Everything apt installs is in place now but the build's own compilers, which it installs
    # itself while nothing else uses apt.
    # It runs in a session of its own, which ends with it as a whole. Where the kernel groups
    # each session's processes to share the processors out between groups (autogroup), a
    # process's own niceness counts only within its group: the group is made the nicest too.
    mkdir -p build-windows
    setsid -w sh -c 'echo 19 2>/dev/null >/proc/self/autogroup
        exec nice -n 19 ionice -c3 tools/windows/build-prerequisites.sh' \
        >build-windows/libraries.prefix 2>build-windows/libraries.log &
    libraries=$!
fi

stage "Linux: build"
tools/build.sh
stage "Linux: tests"
ctest --test-dir build --output-on-failure -j2

stage "sanitizers: build"
cmake -S . -B build-asan -DGEKALKA_SANITIZE=ON
cmake --build build-asan -j"$(nproc 2>/dev/null || echo 2)"
stage "sanitizers: tests"
# Leaks are reported too; tools/lsan.supp names the few inside system libraries and why.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Everything runs slower under the sanitizers: the end-to-end checks wait longer for windows.
export GEKALKA_E2E_PATIENCE=3
ctest --test-dir build-asan --output-on-failure -j2
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS GEKALKA_E2E_PATIENCE

if [[ -n $cross ]]; then
    stage "arm64"
    tools/test-arm64.sh

    stage "Windows libraries: the rest"
    pid=$libraries
    libraries=""
    code=0
    wait "$pid" || code=$?
    cat build-windows/libraries.log
    [[ $code -eq 0 ]] || { echo "The Windows libraries' build failed with code $code"; exit 1; }
    stage "Windows"
    GEKALKA_WINDOWS_PREFIX=$(tail -n 1 build-windows/libraries.prefix) tools/test-windows.sh
fi
end_stage
