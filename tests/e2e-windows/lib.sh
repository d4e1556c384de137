# Shared steps of the Windows end-to-end tests: a private Xvfb, a fresh Wine prefix with its
# own server, tarnwick.exe copied into a folder with the stub programs beside it, and
# waiting on windows and files rather than fixed sleeps.
# Arguments of every script: tarnwick.exe, the folder of stubs, probe.exe.
set -euo pipefail

program=$1
stubs=$2
probe=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-e2e.XXXXXX")
xvfb_pid=
cleanup() {
    wineserver -k 2>/dev/null || true
    [[ -z $xvfb_pid ]] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [[ -s $work/app/stubs.log ]]; then sed 's/^/  stubs.log: /' "$work/app/stubs.log" >&2; fi
    exit 1
}

start_xvfb() {
    Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        if [[ -s $work/display ]]; then
            export DISPLAY=":$(head -n 1 "$work/display")"
            xdpyinfo >/dev/null 2>&1 && return 0
        fi
        sleep 0.05
    done
    fail "no Xvfb display could be started"
}

# A prefix of our own, booted while the display is up so that Wine draws on it. Wine's menu
# builder stays off, so that nothing reaches the desktop menus and file types of the home.
fresh_prefix() {
    export WINEPREFIX=$work/prefix WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
    mkdir -p "$WINEPREFIX"
    wineserver -p
    wineboot -i >/dev/null 2>&1 </dev/null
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

# Started from another folder, so that only the program's own folder can hold the stubs.
start_tarnwick() {
    (cd "$work/elsewhere" && exec wine "$work/app/tarnwick.exe" >"$work/tarnwick.log" 2>&1) &
    tarnwick_pid=$!
    window=$(wait_for_window '^Tarnwick$')
}

# Prints the X id of the first visible window whose title matches.
# Polled rather than xdotool's --sync, which looks only every half second.
wait_for_window() {
    local id
    for _ in $(seq 1200); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
        if [[ -n $id ]]; then
            echo "$id"
            return 0
        fi
        sleep 0.05
    done
    fail "no window titled $1"
}

wait_until_gone() {
    for _ in $(seq 200); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.05
    done
    fail "window $1 stayed open"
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

# Without a window manager nothing holds the X focus, which xdotool reports at every key;
# Wine takes the keys all the same.
xdo() {
    xdotool "$@" 2> >(grep -v 'XGetInputFocus returned' >&2)
}

click_in() {
    local id=$1 x=$2 y=$3 button=${4:-1}
    xdo mousemove --window "$id" "$x" "$y"
    xdo click "$button"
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
