# shellcheck shell=bash
# A Wine prefix of the caller's own, with its own persistent server. Sourced by
# scripts/test-windows.sh, tests/e2e-windows/lib.sh and bench/startup-windows.sh, which each
# add what only they need once the prefix is booted.

# Exports the variables that point Wine at the folder $1. Called before anything that could
# run `wineserver -k`, so that it only ever reaches this prefix's server.
use_wine_prefix() {
    export WINEPREFIX=$1 WINEDEBUG=-all
    # No Mono or Gecko: nothing here needs them, and their installers would ask for a download.
    # No menu builder either: it would write menu entries and file types into the real home.
    export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
}

# Makes and boots the prefix, while the display is up so that Wine draws on it. A persistent
# server keeps the system processes wineboot starts (services, devices, the desktop) alive
# between programs; otherwise every program starts them afresh, and they hold its output open
# for seconds after it ends. Arguments, if any, are a command to run wineboot under (timeout).
boot_wine_prefix() {
    mkdir -p "$WINEPREFIX"
    wineserver -p && "$@" wineboot -i >/dev/null 2>&1 </dev/null
}
