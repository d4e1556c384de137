#!/usr/bin/env bash
# The real program and its real System32 programs, with no stub on PATH, against a mocked
# PipeWire desktop on private buses: the buttons reach the user manager and the session manager.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
buses=$(dirname "$0")/../system/private_buses.py
start_xvfb
isolate
use_real_windows_folder

/usr/bin/python3 "$buses" serve "$work/buses" "$work/buses.env" &
pids+=($!)
wait_for_file "$work/buses.env"
source "$work/buses.env"
# Nothing may run before both buses are known to be the private ones.
[[ $DBUS_SESSION_BUS_ADDRESS == "unix:path=$work/buses/session,"* ]] ||
    fail "the session bus is $DBUS_SESSION_BUS_ADDRESS"
[[ $DBUS_SYSTEM_BUS_ADDRESS == "unix:path=$work/buses/system,"* ]] ||
    fail "the system bus is $DBUS_SYSTEM_BUS_ADDRESS"
unset DBUS_STARTER_ADDRESS DBUS_STARTER_BUS_TYPE

calls() { /usr/bin/python3 "$buses" calls "$@"; }
unit_jobs() {
    calls session org.freedesktop.systemd1 /org/freedesktop/systemd1 |
        grep -E '^(Stop|Start)Unit ' || true
}
session_calls() { calls session org.gnome.SessionManager /org/gnome/SessionManager; }

# Waits until the command's output is the expected text.
wait_for_output() {
    local expected=$1
    shift
    for _ in $(seq 200); do
        [[ $("$@") == "$expected" ]] && return 0
        sleep 0.05
    done
    fail "$* gave: $("$@")"
}

start_tarnwick

# What the mocked manager records for a job on each unit, in order.
job_lines() {
    local method=$1 unit
    shift
    for unit in "$@"; do echo "$method $unit replace"; done
}

# "Sto&p audio", then "Star&t audio".
click_in "$window" 60 20
stopped=$(job_lines StopUnit pipewire.socket pipewire-pulse.socket pipewire-pulse.service \
    wireplumber.service pipewire.service)
wait_for_output "$stopped" unit_jobs
click_in "$window" 60 52
started=$(job_lines StartUnit pipewire.socket pipewire-pulse.socket pipewire.service \
    wireplumber.service pipewire-pulse.service)
wait_for_output "$stopped"$'\n'"$started" unit_jobs

# "&Reboot computer", the first option, OK: the session manager is asked, and only it.
click_in "$window" 60 148
dialog=$(wait_for_window '^Computer boot type\.$')
click_in "$dialog" 60 32
click_in "$dialog" 264 92
wait_for_output Reboot session_calls
[[ -z $(calls system org.freedesktop.login1 /org/freedesktop/login1) ]] ||
    fail "logind was called: $(calls system org.freedesktop.login1 /org/freedesktop/login1)"
echo "system programs: ok"
