#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each for SECONDS (default 20) from its own corpus dir.
#   scripts/fuzz.sh [SECONDS]      e.g. scripts/fuzz.sh 3600 for a long run
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
for target in build/fuzz/fuzz/fuzz_*; do
    name=$(basename "$target")
    corpus=build/fuzz/corpus/$name
    mkdir -p "$corpus"
    echo "== $name (${seconds}s)"
    "$target" -max_total_time="$seconds" -max_len=4096 "$corpus" 2>&1 | tail -n 2
done
