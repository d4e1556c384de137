#!/usr/bin/env bash
# Help out of the box: the program installed into a DESTDIR and started with a fresh home opens
# the help document installed with it through the desktop's program for HTML. The path cleared
# with the hidden command stays cleared after a restart; a moved installation and the build tree
# open their own document; a damaged defaults file is reported and the program runs on.
# Usage: help_install.sh <tarnwick in the build tree> <build folder>
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
build=$(realpath "$2")
start_xvfb
isolate
add_stub_handler stubbrowser text/html

# A new user: no registry store yet, found where the program looks by default.
fresh_home() {
    unset TARNWICK_REGISTRY_DIR
    rm -rf "${work:?}/home" "${XDG_DATA_HOME:?}/tarnwick"
    mkdir -p "$work/home"
    export HOME=$work/home
}

# "Tarnwick &help" from the right-click menu.
choose_help() {
    open_menu "$window" 60 100
    xdotool key h
}

expect_help_opens() {
    rm -f "$work/stubbrowser.args"
    choose_help
    wait_for_file "$work/stubbrowser.args"
    [[ $(cat "$work/stubbrowser.args") == "$1" ]] ||
        fail "help opened $(cat "$work/stubbrowser.args"), not $1"
    [[ -s $1 ]] || fail "$1 does not exist"
}

# Nothing opens and no message comes; the menu opening again shows that Help has finished.
expect_help_silent() {
    rm -f "$work/stubbrowser.args"
    choose_help
    sleep 1
    open_menu "$window" 60 100
    xdotool key Escape
    [[ ! -e $work/stubbrowser.args ]] || fail "help opened $(cat "$work/stubbrowser.args")"
    ! xdotool search --onlyvisible --name 'Help not found' >/dev/null 2>&1 ||
        fail "help showed a message"
}

DESTDIR=$work/destdir cmake --install "$build" --prefix /usr >"$work/install.log" ||
    fail "install failed: $(cat "$work/install.log")"
tarnwick=$work/destdir/usr/bin/tarnwick

fresh_home
start_tarnwick
expect_help_opens "$work/destdir/usr/share/tarnwick/tarnwick-help.html"

# A single space in the hidden command clears the path.
set_help_path ' '
expect_help_silent
stop_tarnwick
start_tarnwick
expect_help_silent
stop_tarnwick
echo "installed help opens, and stays cleared: ok"

mkdir -p "$work/moved"
mv "$work/destdir/usr" "$work/moved/tarnwick"
tarnwick=$work/moved/tarnwick/bin/tarnwick
fresh_home
start_tarnwick
expect_help_opens "$work/moved/tarnwick/share/tarnwick/tarnwick-help.html"
stop_tarnwick
echo "a moved installation opens its own help: ok"

defaults=$work/moved/tarnwick/share/tarnwick/machine-defaults.reg
echo '<html>not the registry editor</html>' >"$defaults"
fresh_home
start_tarnwick
expect_help_silent
grep -q "$defaults were not applied" "$work/tarnwick.log" ||
    fail "the damaged defaults were not reported: $(cat "$work/tarnwick.log")"
stop_tarnwick
echo "damaged defaults are reported and leave the help unset: ok"

tarnwick=$(realpath "$1")
fresh_home
start_tarnwick
expect_help_opens "$(dirname "$tarnwick")/tarnwick-help.html"
stop_tarnwick
echo "the build tree opens its own help: ok"
