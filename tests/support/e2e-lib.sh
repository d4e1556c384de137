# shellcheck shell=bash
# Steps shared by the end-to-end tests of both programs: a work folder that goes at the end
# with every process started here, a private Xvfb, and waiting on windows and files rather
# than fixed sleeps. Sourced by tests/e2e/lib.sh and tests/e2e-windows/lib.sh, which may set
# before it:
#   fail_shows       a file whose lines a failure shows (the program's or the stubs' log)
#   window_timeout   seconds to wait for a window to appear (default 10)
#   gone_timeout     seconds to wait for a window to go (default 5)
set -euo pipefail

work=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-e2e.XXXXXX")
fail_shows=${fail_shows:-}
window_timeout=${window_timeout:-10}
gone_timeout=${gone_timeout:-5}
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [[ -n $fail_shows && -s $work/$fail_shows ]]; then
        sed "s|^|  $(basename "$fail_shows"): |" "$work/$fail_shows" >&2
    fi
    exit 1
}

start_xvfb() {
    # Xvfb picks a free display itself and tells us which, so parallel runs never collide.
    Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        if [[ -s $work/display ]]; then
            DISPLAY=":$(head -n 1 "$work/display")"
            export DISPLAY
            xdpyinfo >/dev/null 2>&1 && return 0
        fi
        sleep 0.05
    done
    fail "no Xvfb display could be started"
}

# Without a window manager nothing holds the X focus, which xdotool reports at every key;
# the programs take the keys all the same.
xdo() {
    xdotool "$@" 2> >(grep -v 'XGetInputFocus returned' >&2)
}

# Prints the X id of the first visible window whose title matches.
# Polled rather than xdotool's --sync, which looks only every half second.
wait_for_window() {
    local pattern=$1 id
    for _ in $(seq $((window_timeout * 20))); do
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1 || true)
        if [[ -n $id ]]; then
            echo "$id"
            return 0
        fi
        sleep 0.05
    done
    fail "no window titled $pattern"
}

wait_until_gone() {
    local pattern=$1
    for _ in $(seq $((gone_timeout * 20))); do
        xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1 || return 0
        sleep 0.05
    done
    fail "window $pattern stayed open"
}

# Waits until the file $1 holds something, for at most $2 seconds (default 5).
wait_for_file() {
    local file=$1 seconds=${2:-5}
    for _ in $(seq $((seconds * 20))); do
        [[ -s $file ]] && return 0
        sleep 0.05
    done
    fail "$file never appeared"
}

click_in() {
    local id=$1 x=$2 y=$3 button=${4:-1}
    xdo mousemove --window "$id" "$x" "$y"
    sleep 0.1
    xdo click "$button"
}
