#!/usr/bin/env bash
# tarnwick.exe under Wine: its window and buttons, a real click and an access key reaching
# net.exe, and the reboot dialog reaching ECHO.exe and SHUTDOWN.exe, or nothing at all.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
start_xvfb
fresh_prefix
start_tarnwick

layout=$(probe Tarnwick)
[[ $(head -n 1 <<<"$layout") == window\|*\|137\|169 ]] || fail "the window's inside: $layout"
# Five buttons, 121 x 25 pixels, eight pixels in and 32 apart, in the design's order.
expected="control|Button|Sto&p audio|8|8|121|25
control|Button|Star&t audio|8|40|121|25
control|Button|Audio t&est  (Play)|8|72|121|25
control|Button|Device &manager|8|104|121|25
control|Button|&Reboot computer|8|136|121|25"
[[ $(grep '^control|Button|' <<<"$layout") == "$expected" ]] || fail "the buttons: $layout"

click_in "$window" 60 20
wait_for_log_lines 1
expect_log "net.exe stop audiosrv"

xdo key --window "$window" alt+t
wait_for_log_lines 2
expect_log $'net.exe stop audiosrv\nnet.exe start audiosrv'
rm "$work/app/stubs.log"

# The second option, then OK, reboots at once; both programs run from beside tarnwick.exe.
reboot_and() {
    xdo key --window "$window" alt+r
    dialog=$(wait_for_window '^Computer boot type\.$')
    wait_for_control "Computer boot type." "|Reboot now,unsaved data will be lost.|"
    read -r x y < <(control_centre "Computer boot type." "|Reboot now,unsaved data will be lost.|")
    click_in "$dialog" "$x" "$y"
    if [[ $1 == ok ]]; then
        read -r x y < <(control_centre "Computer boot type." "|&OK|")
        click_in "$dialog" "$x" "$y"
    else
        xdo key Escape
    fi
    wait_until_gone '^Computer boot type\.$'
}

reboot_and ok
wait_for_log_lines 2
# Both are started without waiting for either, so the stubs may log in either order.
expect_log_lines $'ECHO.exe off\nSHUTDOWN.exe /r /t 0 /f'
rm "$work/app/stubs.log"

# Escape answers "do not reboot", whatever option was chosen. The net stub then shows that
# the program went on working and that nothing from the reboot came before it.
reboot_and escape
click_in "$window" 60 20
wait_for_log_lines 1
expect_log "net.exe stop audiosrv"
echo "main window: ok"
