#!/usr/bin/env bash
# The registry half of the store benchmark: reads and writes of one value through the
# registry functions against the same statements on bare SQLite, on the same store file.
# Prints both ratios (1.00 is the bare rate). Usage: bash bench/store_registry.sh [rounds]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-7}

cmake -S bench/registry -B build/bench-registry -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/bench-registry >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/bench-registry/registry_bench "$work" "$rounds"
