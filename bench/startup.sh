#!/usr/bin/env bash
# Start-up benchmark: how long until the window is on screen, and the peak memory by then,
# for Tarnwick and for a bare Qt Widgets window with five buttons. Prints both ratios.
# Usage: bash bench/startup.sh [runs]   (default 15 runs each, under a private Xvfb)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}

bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target tarnwick >/dev/null
cmake -S bench -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/bench >/dev/null

work=$(mktemp -d)
trap 'kill "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
display=:$((RANDOM % 400 + 500))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
export TARNWICK_REGISTRY_DIR=$work/registry XDG_DATA_HOME=$work/data

# One start: wall milliseconds until a window with the title is mapped, then peak kB.
measure() {
    local title=$1
    shift
    local start end pid peak
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1; do sleep 0.005; done
    end=$(date +%s%N)
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(((end - start) / 1000000)) $peak"
}

# The median of each column over the runs.
series() {
    local title=$1
    shift
    for _ in $(seq "$runs"); do measure "$title" "$@"; done >"$work/$title.txt"
    local time memory
    time=$(cut -d' ' -f1 "$work/$title.txt" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
    memory=$(cut -d' ' -f2 "$work/$title.txt" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
    echo "$time $memory"
}

read -r bare_ms bare_kb < <(series Bare build/bench/bare_window)
read -r tarnwick_ms tarnwick_kb < <(series Tarnwick build/release/src/app/tarnwick)

printf 'bare window : %5d ms  %7d kB peak (median of %d)\n' "$bare_ms" "$bare_kb" "$runs"
printf 'tarnwick    : %5d ms  %7d kB peak\n' "$tarnwick_ms" "$tarnwick_kb"
awk -v a="$tarnwick_ms" -v b="$bare_ms" -v c="$tarnwick_kb" -v d="$bare_kb" \
    'BEGIN { printf "ratio       : time %.2f, memory %.2f (target: both at most 1.20)\n", a / b, c / d }'
