#!/usr/bin/env bash
# Cross-builds the Windows executables with MinGW-w64 and runs their tests under Wine, on
# the real Windows functions, in a fresh Wine prefix made once for this run. The end-to-end
# tests of tarnwick.exe (tests/e2e-windows) each make a prefix and an Xvfb of their own.
# Usage: scripts/test-windows.sh [ctest arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset windows >/dev/null
cmake --build --preset windows

# shellcheck source=wine-prefix.sh
source scripts/wine-prefix.sh
prefix=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-wine.XXXXXX")
use_wine_prefix "$prefix"

xvfb_pid=
display_file=$(mktemp "${TMPDIR:-/tmp}/tarnwick-display.XXXXXX")
cleanup() {
    wineserver -k 2>/dev/null || true
    if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$prefix" "$display_file"
}
trap cleanup EXIT

# The forms tests open real windows: without a display of the caller's, a private Xvfb.
if [[ -z ${DISPLAY:-} ]]; then
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$display_file" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do [[ -s $display_file ]] && break; sleep 0.1; done
    DISPLAY=":$(cat "$display_file")"
    export DISPLAY
fi

echo "Creating the Wine prefix $prefix ..."
boot_wine_prefix
# Without a window manager, Wine waits two seconds for one at every window it hides, unless
# its windows are not left to a window manager at all.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
ctest --preset windows "$@"
