#!/usr/bin/env bash
# Settings store benchmark: each read path against its bare floor, as ratios measured in
# one run. The INI part is here; the registry part, when present, is bench/store_registry.sh.
# Usage: bash bench/store.sh
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh >/dev/null
cmake -S . -B build/bench-store -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARNWICK_BUILD_TESTS=OFF \
    -DCMAKE_PROJECT_Tarnwick_INCLUDE="$PWD/bench/store_ini.cmake" >/dev/null
cmake --build build/bench-store --target store_ini >/dev/null
echo "== INI files =="
build/bench-store/store_ini

if [[ -f bench/store_registry.sh ]]; then
    echo "== Registry =="
    bash bench/store_registry.sh
fi
