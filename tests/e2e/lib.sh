# Shared steps of the end-to-end tests: a private Xvfb, a temporary home for everything the
# program touches, stub programs on PATH, and waiting without fixed sleeps where possible.
set -euo pipefail

tarnwick=$1
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [[ -s $work/tarnwick.log ]]; then sed 's/^/  tarnwick: /' "$work/tarnwick.log" >&2; fi
    exit 1
}

start_xvfb() {
    # Xvfb picks a free display itself and tells us which, so parallel runs never collide.
    Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        if [[ -s $work/display ]]; then
            export DISPLAY=":$(head -n 1 "$work/display")"
            xdpyinfo >/dev/null 2>&1 && return 0
        fi
        sleep 0.05
    done
    fail "no Xvfb display could be started"
}

# Everything the program could touch stays inside $work; stubs come first on PATH.
isolate() {
    mkdir -p "$work/bin" "$work/data" "$work/config" "$work/registry"
    export PATH="$work/bin:$PATH"
    export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
    export XDG_DATA_DIRS="$work/data" XDG_CONFIG_DIRS="$work/config"
    export TARNWICK_REGISTRY_DIR="$work/registry"
    export QT_QPA_PLATFORM=xcb
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    unset SESSION_MANAGER
    # Buses nobody listens on: a real System32 program started by a test fails instead of
    # reaching the machine's own service manager or login manager. Tests that want buses start
    # private ones and point these variables at them.
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
    export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/no-system-bus"
    unset DBUS_STARTER_ADDRESS DBUS_STARTER_BUS_TYPE
    # The program's own Windows folder holds the real system programs, which System32
    # lookup finds before PATH; an empty one lets the stubs on PATH answer instead.
    export SystemRoot="$work/windows"
    mkdir -p "$SystemRoot/System32"
}

# The program then points SystemRoot at the Windows folder it ships with.
use_real_windows_folder() {
    unset SystemRoot
}

# A stub program that writes its arguments, one a line, to $work/<name>.args.
add_stub() {
    local name=$1
    cat >"$work/bin/$name" <<STUB
#!/bin/sh
for argument in "\$@"; do printf '%s\n' "\$argument"; done > "$work/$name.args.tmp"
mv "$work/$name.args.tmp" "$work/$name.args"
STUB
    chmod +x "$work/bin/$name"
}

# A stub (see add_stub) registered as the desktop's default program for the MIME types given,
# so that what the program opens through the desktop lands in $work/<name>.args.
add_stub_handler() {
    local name=$1 type
    shift
    add_stub "$name"
    [[ -e $work/data/mime ]] || ln -s /usr/share/mime "$work/data/mime"
    mkdir -p "$work/data/applications"
    {
        printf '[Desktop Entry]\nType=Application\nName=Stub %s\nExec=%s %%f\n' \
            "$name" "$work/bin/$name"
        printf 'MimeType=%s;\n' "$(IFS=';'; echo "$*")"
    } >"$work/data/applications/$name.desktop"
    [[ -s $work/config/mimeapps.list ]] ||
        echo '[Default Applications]' >"$work/config/mimeapps.list"
    for type in "$@"; do echo "$type=$name.desktop" >>"$work/config/mimeapps.list"; done
}

wait_for_file() {
    local file=$1
    for _ in $(seq 100); do
        [[ -s $file ]] && return 0
        sleep 0.05
    done
    fail "$file never appeared"
}

# Arguments go to the program, which must ignore them all.
start_tarnwick() {
    "$tarnwick" "$@" >"$work/tarnwick.log" 2>&1 &
    tarnwick_pid=$!
    pids+=("$tarnwick_pid")
    window=$(wait_for_window '^Tarnwick$')
}

stop_tarnwick() {
    kill "$tarnwick_pid" 2>/dev/null || true
    wait "$tarnwick_pid" 2>/dev/null || true
}

# Prints the id of the visible window whose title matches.
wait_for_window() {
    local pattern=$1 id
    for _ in $(seq 200); do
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
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1 || return 0
        sleep 0.05
    done
    fail "window $pattern stayed open"
}

# Windows that are mapped on the screen (pop-up menus included).
mapped_windows() {
    xwininfo -root -children | awk '/^ +0x/ {print $1}' | while read -r id; do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && echo "$id"
    done
    return 0
}

# Right-clicks at a point of the window and waits until the pop-up menu is on screen.
open_menu() {
    local id=$1 x=$2 y=$3 modifier=${4:-} before
    before=$(mapped_windows | wc -l)
    xdotool mousemove --window "$id" "$x" "$y"
    sleep 0.1
    if [[ -n $modifier ]]; then
        xdotool keydown "$modifier" click 3 keyup "$modifier"
    else
        xdotool click 3
    fi
    for _ in $(seq 100); do
        (($(mapped_windows | wc -l) > before)) && { sleep 0.1; return 0; }
        sleep 0.05
    done
    fail "no pop-up menu appeared"
}

click_in() {
    local id=$1 x=$2 y=$3 button=${4:-1}
    xdotool mousemove --window "$id" "$x" "$y"
    sleep 0.1
    xdotool click "$button"
}
