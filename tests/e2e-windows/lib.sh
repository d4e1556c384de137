# shellcheck shell=bash
# Shared steps of the Windows end-to-end tests: a fresh Wine prefix with its own server and
# tarnwick.exe copied into a folder with the stub programs beside it, on top of the steps both
# programs' tests share. Arguments of every script: tarnwick.exe, the folder of stubs, probe.exe.
program=$1
stubs=$2
probe=$3
fail_shows=app/stubs.log
# Wine takes its time over a first window.
window_timeout=60
gone_timeout=10
# shellcheck source=../support/e2e-lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/e2e-lib.sh"
# shellcheck source=../../scripts/wine-prefix.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wine-prefix.sh"
# The prefix's server goes first, and only the server of the test's own prefix.
trap '[[ ${WINEPREFIX:-} != "$work/prefix" ]] || wineserver -k 2>/dev/null || true; cleanup' EXIT

# A prefix of the test's own, booted once the display is up.
fresh_prefix() {
    use_wine_prefix "$work/prefix"
    boot_wine_prefix
    # Wine's own fonts (fonts-wine), in the Fonts folder where a Windows system has its own:
    # Debian's Wine looks for them elsewhere than the package puts them, and would draw every
    # form in a wider stand-in that cuts the labels a Windows user sees whole.
    [[ -d /usr/share/wine/fonts ]] || fail "Wine's own fonts are missing: install fonts-wine"
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    mkdir -p "$work/app" "$work/elsewhere"
    cp "$program" "$work/app/tarnwick.exe"
    cp "$stubs"/*.exe "$work/app/"
    cp "$probe" "$work/probe.exe"
}

# Starts tarnwick.exe, the one in $work/app or the one at $1, from another folder, so that
# only the program's own folder can hold the stubs.
# shellcheck disable=SC2034 # its process and main window, for the scripts
start_tarnwick() {
    (cd "$work/elsewhere" && exec wine "${1:-$work/app/tarnwick.exe}" >"$work/tarnwick.log" 2>&1) &
    tarnwick_pid=$!
    window=$(wait_for_window '^Tarnwick$')
}

# What probe.exe sees of the windows titled $1.
probe() {
    wine "$work/probe.exe" "$1" 2>/dev/null | tr -d '\r'
}

# Waits until probe.exe finds a window titled $1 with a control line matching $2.
wait_for_control() {
    for _ in $(seq 100); do
        probe "$1" | grep -q -- "$2" && return 0
        sleep 0.1
    done
    fail "no control $2 on a window titled $1"
}

# The place of the control of window $1 whose line matches $2, as "x y" of its centre.
control_centre() {
    probe "$1" | grep -m 1 -- "$2" | awk -F'|' '{print int($4 + $6 / 2), int($5 + $7 / 2)}'
}

# Pop-up menus are untitled windows of the system's menu class.
wait_for_menu() {
    for _ in $(seq 100); do
        probe "" | grep -q '^window|#32768|' && return 0
        sleep 0.1
    done
    fail "no pop-up menu appeared"
}

wait_for_no_control() {
    for _ in $(seq 100); do
        probe "$1" | grep -q -- "$2" || return 0
        sleep 0.1
    done
    fail "the control $2 on a window titled $1 stayed"
}

# Waits until stubs.log has at least $1 lines.
wait_for_log_lines() {
    for _ in $(seq 200); do
        (($(cat "$work/app/stubs.log" 2>/dev/null | wc -l) >= $1)) && return 0
        sleep 0.05
    done
    fail "the stubs wrote fewer than $1 lines"
}

expect_log() {
    local expected=$1 actual
    actual=$(cat "$work/app/stubs.log" 2>/dev/null || true)
    [[ $actual == "$expected" ]] || fail "stubs.log holds [$actual], not [$expected]"
}

# The same lines in any order.
expect_log_lines() {
    local expected actual
    expected=$(sort <<<"$1")
    actual=$(sort "$work/app/stubs.log" 2>/dev/null || true)
    [[ $actual == "$expected" ]] || fail "stubs.log holds [$actual], not [$expected]"
}
