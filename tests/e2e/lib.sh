# shellcheck shell=bash
# Shared steps of the Linux end-to-end tests: a temporary home for everything the program
# touches and stub programs on PATH, on top of the steps both programs' tests share.
# The first argument of every script is the program.
tarnwick=$1
fail_shows=tarnwick.log
# shellcheck source=../support/e2e-lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/e2e-lib.sh"

# Everything the program could touch stays inside $work; stubs come first on PATH.
isolate() {
    mkdir -p "$work/bin" "$work/data" "$work/config" "$work/registry"
    export PATH="$work/bin:$PATH"
    export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
    export XDG_DATA_DIRS="$work/data" XDG_CONFIG_DIRS="$work/config"
    export TARNWICK_REGISTRY_DIR="$work/registry"
    export QT_QPA_PLATFORM=xcb
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -p "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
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

# Arguments go to the program, which must ignore them all.
start_tarnwick() {
    "$tarnwick" "$@" >"$work/tarnwick.log" 2>&1 &
    tarnwick_pid=$!
    pids+=("$tarnwick_pid")
    # shellcheck disable=SC2034 # the main window, for the scripts
    window=$(wait_for_window '^Tarnwick$')
}

stop_tarnwick() {
    kill "$tarnwick_pid" 2>/dev/null || true
    wait "$tarnwick_pid" 2>/dev/null || true
}

# Sets the help path to $1 with the hidden command, which Shift with a right-click shows as the
# menu's last item. The box shows the path set before; $1 replaces it.
set_help_path() {
    open_menu "$window" 60 100 shift
    xdotool key Up Return
    wait_for_window '^Tarnwick - Set Help file location\.$' >/dev/null
    xdotool key ctrl+a
    xdotool type --delay 5 "$1"
    xdotool key Return
    wait_until_gone '^Tarnwick - Set Help file location\.$'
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
