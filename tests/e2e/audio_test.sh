#!/usr/bin/env bash
# "Tune 1", then the audio test: the real program finds the tune in the Windows folder it
# ships with and hands it to the desktop's program for wave files.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
start_xvfb
isolate
use_real_windows_folder
# Opening a file through the desktop announces the launch on the session bus; there is none.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
add_stub_handler stubplayer audio/x-wav audio/wav audio/vnd.wave

start_tarnwick
# The tunes are the menu's last visible item, a submenu.
open_menu "$window" 60 100
xdotool key Up Right 1
sleep 0.3
xdotool key --window "$window" alt+e
wait_for_file "$work/stubplayer.args"
tune="$(cd "$(dirname "$tarnwick")" && pwd -P)/windows/Media/Alarm01.wav"
[[ $(cat "$work/stubplayer.args") == "$tune" ]] ||
    fail "the player got: $(cat "$work/stubplayer.args")"
[[ -s $tune ]] || fail "$tune is empty"
echo "audio test: ok"
