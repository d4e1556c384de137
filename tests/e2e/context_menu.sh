#!/usr/bin/env bash
# A real right-click opens the program's menu; Escape closes it; its items lead where they say.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
start_xvfb
isolate
add_stub net
start_tarnwick

before=$(mapped_windows | wc -l)
# A right press on "Sto&p audio" opens the menu and does not press the button.
click_in "$window" 60 20 3
sleep 0.5
after=$(mapped_windows | wc -l)
((after == before + 1)) || fail "no pop-up menu appeared ($before -> $after windows)"
[[ ! -e $work/net.args ]] || fail "the right press pressed the button"
if [[ -n ${TARNWICK_SCREENSHOT:-} ]]; then import -window root "$TARNWICK_SCREENSHOT"; fi

xdotool key Escape
sleep 0.3
(($(mapped_windows | wc -l) == before)) || fail "Escape did not close the menu"

# "&About Tarnwick" by its access key (shared with "&Audio test tune", so Return picks it).
click_in "$window" 60 100 3
sleep 0.3
xdotool key a Return
wait_for_window '^Tarnwick information:$' >/dev/null
xdotool key Escape
sleep 0.3
xdotool key Return # the box that reports the key code
wait_until_gone '^Tarnwick information:$'
echo "context menu: ok"
