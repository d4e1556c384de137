#!/usr/bin/env bash
# tarnwick.exe under Wine: the right-click menu, the About box and the key-code box after it,
# and the hidden help path command storing its path in Wine's registry.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
start_xvfb
fresh_prefix
start_tarnwick

# A right press on "Sto&p audio" opens the menu and does not press the button; the menu's
# first item is About.
click_in "$window" 60 20 3
wait_for_menu
xdo key Down Return
about=$(wait_for_window '^Tarnwick information:$')
[[ ! -e $work/app/stubs.log ]] || fail "the right press pressed a button"

xdo key --window "$about" Escape
wait_until_gone '^Tarnwick information:$'
# Then a box with no title of its own, so it bears the program's, showing the key code.
wait_for_control Tarnwick "|Static|27|"
xdo key Return
wait_for_no_control Tarnwick "|Static|27|"

# Shift alone with a right press adds "Set path to help file" as the menu's last item.
xdo mousemove --window "$window" 60 100 keydown shift click 3 keyup shift
wait_for_menu
xdo key Up Return
box=$(wait_for_window '^Tarnwick - Set Help file location\.$')
# Sent keys lose Shift, so the text is typed for real into the focused box.
xdo windowfocus --sync "$box"
xdo type --delay 5 'C:\Help\Tarnwick help.txt'
xdo key Return
wait_until_gone '^Tarnwick - Set Help file location\.$'
for _ in $(seq 100); do
    stored=$(wine reg query 'HKLM\SOFTWARE\Tarnwick' /v HelpFileName 2>/dev/null | tr -d '\r' || true)
    grep -q 'HelpFileName' <<<"$stored" && break
    sleep 0.1
done
grep -q 'HelpFileName[[:space:]]\+REG_SZ[[:space:]]\+C:\\Help\\Tarnwick help.txt$' <<<"$stored" ||
    fail "the registry holds: $stored"
echo "menu: ok"
