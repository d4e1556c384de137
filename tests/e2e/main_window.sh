#!/usr/bin/env bash
# The real program under Xvfb: its window, and a real click on "Stop audio" reaching `net`.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
start_xvfb
isolate
add_stub net
# The toolkit's own options would change the caption and the size; the program takes none.
start_tarnwick -qwindowtitle Other -qwindowgeometry 300x300+0+0

geometry=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')
[[ $geometry == 137x169 ]] || fail "inside size is $geometry, not 137x169"

# "Sto&p audio" is at 8,8 and 121 x 25 pixels.
click_in "$window" 60 20
wait_for_file "$work/net.args"
[[ $(cat "$work/net.args") == $'stop\naudiosrv' ]] || fail "net got: $(cat "$work/net.args")"

# Alt+T presses "Star&t audio".
rm -f "$work/net.args"
xdotool key --window "$window" alt+t
wait_for_file "$work/net.args"
[[ $(cat "$work/net.args") == $'start\naudiosrv' ]] || fail "net got: $(cat "$work/net.args")"

if [[ -n ${TARNWICK_SCREENSHOT:-} ]]; then import -window root "$TARNWICK_SCREENSHOT"; fi
echo "main window: ok"
