#!/usr/bin/env bash
# Cross-builds the Windows executables with MinGW-w64 and runs their tests under Wine, on
# the real Windows functions, in a fresh Wine prefix made once for this run.
# Usage: scripts/test-windows.sh [ctest arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset windows >/dev/null
cmake --build --preset windows

prefix=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-wine.XXXXXX")
export WINEPREFIX="$prefix"
export WINEDEBUG=-all
# No Mono or Gecko: nothing here needs them, and their installers would ask for a download.
export WINEDLLOVERRIDES="mscoree=;mshtml="

cleanup() {
    wineserver -k 2>/dev/null || true
    rm -rf "$prefix"
}
trap cleanup EXIT

# A persistent server keeps the system processes wineboot starts (services, devices, the
# desktop) alive between tests. Otherwise every test starts them afresh, and they hold the
# test's output open for seconds after it ends.
echo "Creating the Wine prefix $prefix ..."
wineserver -p
wineboot -i >/dev/null 2>&1 </dev/null
ctest --preset windows "$@"
