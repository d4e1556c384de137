#!/usr/bin/env bash
# The help path set with the hidden command survives a restart, and Help then opens it.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
start_xvfb
isolate

# The desktop's program for text files is a stub that records what it was asked to open.
add_stub_handler stubviewer text/plain
echo "Tarnwick help" >"$work/Tarnwick help.txt"

start_tarnwick
set_help_path "$work/Tarnwick help.txt"
# The box closes before the path is stored: wait for it to reach the store.
for _ in $(seq 100); do
    grep -aq "Tarnwick help.txt" "$work/registry/machine.sqlite" 2>/dev/null && break
    sleep 0.05
done
stop_tarnwick

start_tarnwick
open_menu "$window" 60 100
xdotool key h
wait_for_file "$work/stubviewer.args"
[[ $(cat "$work/stubviewer.args") == "$work/Tarnwick help.txt" ]] ||
    fail "the viewer got: $(cat "$work/stubviewer.args")"
echo "help: ok"
