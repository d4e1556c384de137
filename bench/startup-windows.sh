#!/usr/bin/env bash
# Windows start-up benchmark under Wine: how long until the window is on screen and the peak
# memory by then, for tarnwick.exe and for two floors built by the same toolchain with the
# same settings: a bare Win32 window with five buttons (bare_window) and the same window in
# everyday C++ (cxx_window, the yardstick); runs alternate between the three. Also compares
# the file sizes. Prints the ratios against the yardstick with their targets, and against
# the bare window. Every wait is bounded: a window that never appears fails the run.
# Usage: bash bench/startup-windows.sh [runs]   (default 15 runs each, under a private Xvfb)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
# Seconds a window may take to appear, and Wine's first boot of the prefix to end.
window_timeout=60
boot_timeout=300

bash scripts/install-deps.sh
cmake --preset windows >/dev/null
cmake --build --preset windows --target tarnwick >/dev/null
cmake -S bench/windows -B build/bench-windows -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    --toolchain "$PWD/cmake/mingw-w64-x86_64.cmake" >/dev/null
cmake --build build/bench-windows >/dev/null
program=build/windows/src/app/tarnwick.exe
bare=build/bench-windows/bare_window.exe
yardstick=build/bench-windows/cxx_window.exe

# shellcheck source=../scripts/wine-prefix.sh
source scripts/wine-prefix.sh
work=$(mktemp -d)
use_wine_prefix "$work/prefix"
cleanup() {
    timeout 30 wineserver -k 2>/dev/null || true
    kill "${xvfb_pid:-}" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "startup-windows: $*" >&2
    exit 1
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
[[ -s $work/display ]] || fail "no Xvfb display within 5 s"
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY
# A persistent server and a booted prefix, so that each start measures the program only.
boot_wine_prefix timeout "$boot_timeout" ||
    fail "the Wine prefix did not boot within $boot_timeout s"

# Ends a started program, by force when it does not end within ten seconds.
stop() {
    kill "$1" 2>/dev/null || true
    for _ in $(seq 200); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.05
    done
    kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# One start: wall milliseconds until a window whose title matches is mapped, then peak kB.
measure() {
    local title=$1 file=$2 start end pid peak deadline
    start=$(date +%s%N)
    deadline=$((start + window_timeout * 1000000000))
    wine "$file" >/dev/null 2>&1 &
    pid=$!
    # Polled here: xdotool's own --sync looks only every half second.
    until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
        if (($(date +%s%N) > deadline)) || ! kill -0 "$pid" 2>/dev/null; then
            stop "$pid"
            fail "no window titled $title from $file within $window_timeout s"
        fi
        sleep 0.005
    done
    end=$(date +%s%N)
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    stop "$pid"
    echo "$(((end - start) / 1000000)) $peak"
}

# The window titles, as regular expressions.
bare_title='^Bare$'
yardstick_title='^Bare C\+\+$'
program_title='^Tarnwick$'

# The first start of each loads Wine's libraries from disk; it is not counted.
measure "$bare_title" "$bare" >/dev/null
measure "$yardstick_title" "$yardstick" >/dev/null
measure "$program_title" "$program" >/dev/null
for _ in $(seq "$runs"); do
    measure "$bare_title" "$bare" >>"$work/bare.txt"
    measure "$yardstick_title" "$yardstick" >>"$work/yardstick.txt"
    measure "$program_title" "$program" >>"$work/program.txt"
done

median() {
    cut -d' ' -f"$2" "$1" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
}
# name, file, results: the line of one program, medians of the runs.
report() {
    printf '%-14s: %5d ms  %7d kB peak  %8d bytes\n' "$1" "$(median "$3" 1)" \
        "$(median "$3" 2)" "$(stat -c %s "$2")"
}
# name, file, results, targets ("" for none): tarnwick.exe's ratios against a floor.
ratios() {
    awk -v name="$1" -v targets="$4" \
        -v a="$(median "$work/program.txt" 1)" -v b="$(median "$3" 1)" \
        -v c="$(median "$work/program.txt" 2)" -v d="$(median "$3" 2)" \
        -v e="$(stat -c %s "$program")" -v f="$(stat -c %s "$2")" 'BEGIN {
        split(targets, t, " ")
        printf "against %s: size %.2f%s, start-up %.2f%s, memory %.2f%s\n", name,
            e / f, t[1] ? " (target " t[1] ")" : "",
            a / b, t[2] ? " (target " t[2] ")" : "",
            c / d, t[3] ? " (target " t[3] ")" : "" }'
}

echo "medians of $runs runs each"
report "bare window" "$bare" "$work/bare.txt"
report "C++ yardstick" "$yardstick" "$work/yardstick.txt"
report "tarnwick.exe" "$program" "$work/program.txt"
ratios "the C++ yardstick" "$yardstick" "$work/yardstick.txt" "1.60 1.10 1.10"
ratios "the bare window" "$bare" "$work/bare.txt" ""
