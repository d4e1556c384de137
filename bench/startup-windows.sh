#!/usr/bin/env bash
# Windows start-up benchmark under Wine: how long until the window is on screen and the peak
# memory by then, for tarnwick.exe and for a bare Win32 window with five buttons built by the
# same toolchain with the same settings (the floor); runs alternate between the two. Also
# compares the file sizes. Prints the ratios against their targets.
# Usage: bash bench/startup-windows.sh [runs]   (default 15 runs each, under a private Xvfb)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}

bash scripts/install-deps.sh
cmake --preset windows >/dev/null
cmake --build --preset windows --target tarnwick >/dev/null
cmake -S bench/windows -B build/bench-windows -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    --toolchain "$PWD/cmake/mingw-w64-x86_64.cmake" >/dev/null
cmake --build build/bench-windows >/dev/null
program=build/windows/src/app/tarnwick.exe
floor=build/bench-windows/bare_window.exe

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml="
cleanup() {
    wineserver -k 2>/dev/null || true
    kill "${xvfb_pid:-}" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
export DISPLAY=":$(head -n 1 "$work/display")"
# A persistent server and a booted prefix, so that each start measures the program only.
mkdir -p "$WINEPREFIX"
wineserver -p
wineboot -i >/dev/null 2>&1 </dev/null

# One start: wall milliseconds until a window with the title is mapped, then peak kB.
measure() {
    local title=$1 file=$2 start end pid peak
    start=$(date +%s%N)
    wine "$file" >/dev/null 2>&1 &
    pid=$!
    # Polled here: xdotool's own --sync looks only every half second.
    until xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1; do sleep 0.005; done
    end=$(date +%s%N)
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(((end - start) / 1000000)) $peak"
}

# The first start of each loads Wine's libraries from disk; it is not counted.
measure Bare "$floor" >/dev/null
measure Tarnwick "$program" >/dev/null
for _ in $(seq "$runs"); do
    measure Bare "$floor" >>"$work/floor.txt"
    measure Tarnwick "$program" >>"$work/program.txt"
done

median() {
    cut -d' ' -f"$2" "$1" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
}
floor_ms=$(median "$work/floor.txt" 1)
floor_kb=$(median "$work/floor.txt" 2)
program_ms=$(median "$work/program.txt" 1)
program_kb=$(median "$work/program.txt" 2)
floor_bytes=$(stat -c %s "$floor")
program_bytes=$(stat -c %s "$program")

printf 'bare window  : %5d ms  %7d kB peak  %8d bytes (median of %d)\n' \
    "$floor_ms" "$floor_kb" "$floor_bytes" "$runs"
printf 'tarnwick.exe : %5d ms  %7d kB peak  %8d bytes\n' "$program_ms" "$program_kb" "$program_bytes"
awk -v a="$program_ms" -v b="$floor_ms" -v c="$program_kb" -v d="$floor_kb" \
    -v e="$program_bytes" -v f="$floor_bytes" 'BEGIN {
        printf "ratio        : start-up %.2f (target 1.10), memory %.2f (target 1.10), size %.2f (target 1.60)\n",
            a / b, c / d, e / f }'
