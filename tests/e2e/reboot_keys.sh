#!/usr/bin/env bash
# The reboot dialog from the keyboard alone, as on Windows: the focus starts on the selected
# option, the arrows move the selection, and Enter presses the focused OK. A right press on
# the reboot button leaves the focus where it was.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
start_xvfb
isolate
add_stub net
add_stub ECHO
add_stub SHUTDOWN
start_tarnwick

# "&Reboot computer" is at 8,136 and 121 x 25 pixels.
click_in "$window" 60 148 3
sleep 0.3
xdotool key Escape
sleep 0.3
xdotool key space
sleep 0.5
if xdotool search --onlyvisible --name '^Computer boot type\.$' >/dev/null 2>&1; then
    fail "Space after a right press opened the reboot dialog"
fi

click_in "$window" 60 148
wait_for_window '^Computer boot type\.$' >/dev/null
sleep 0.3
# From the selected "Cancel" up to "Reboot now,unsaved data will be lost.", then to OK.
xdotool key Up
sleep 0.2
xdotool key Tab
sleep 0.2
xdotool key Return
wait_for_file "$work/SHUTDOWN.args"
[[ $(cat "$work/ECHO.args") == off ]] || fail "ECHO got: $(cat "$work/ECHO.args")"
[[ $(cat "$work/SHUTDOWN.args") == $'/r\n/t\n0\n/f' ]] ||
    fail "SHUTDOWN got: $(cat "$work/SHUTDOWN.args")"
echo "reboot dialog keys: ok"
