#!/usr/bin/env bash
# Builds the libFuzzer targets and fuzzes each from its kept corpus (fuzz/corpus/TARGET) with its
# dictionary (fuzz/dict/TARGET.dict). What a run finds goes to build/fuzz/corpus/TARGET; a crash
# leaves its input in build/fuzz/artifacts and fails the script.
#
#   scripts/fuzz.sh [SECONDS]
#       every target for SECONDS (default 20); the test command's short run
#   scripts/fuzz.sh --long [RUNS] [SECONDS] [TARGET...]
#       the long run: each target (default all) until RUNS runs (default 10000000) or SECONDS
#       (default 3600), whichever comes first; the inputs that reach new code are then merged into
#       the kept corpus, to be committed. Prints a line a target: runs, seconds, outcome.
set -euo pipefail
cd "$(dirname "$0")/.."

long=false
if [[ ${1:-} == --long ]]; then
    long=true
    shift
    runs=${1:-10000000}
    seconds=${2:-3600}
    shift $(($# < 2 ? $# : 2))
else
    runs=-1
    seconds=${1:-20}
    shift $(($# < 1 ? $# : 1))
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

targets=("$@")
if ((${#targets[@]} == 0)); then
    for target in build/fuzz/fuzz/fuzz_*; do targets+=("$(basename "$target")"); done
fi

mkdir -p build/fuzz/artifacts build/fuzz/logs
failed=()
for name in "${targets[@]}"; do
    work=build/fuzz/corpus/$name
    kept=fuzz/corpus/$name
    log=build/fuzz/logs/$name.log
    mkdir -p "$work" "$kept"
    echo "== $name (up to ${seconds}s$( ((runs > 0)) && echo ", $runs runs"))"
    started=$(date +%s)
    status=0
    # The work corpus comes first: libFuzzer writes what it finds there, never into the kept one.
    "build/fuzz/fuzz/$name" -max_total_time="$seconds" -runs="$runs" -max_len=4096 \
        -dict="fuzz/dict/$name.dict" -artifact_prefix="build/fuzz/artifacts/$name-" \
        -print_final_stats=1 "$work" "$kept" >"$log" 2>&1 || status=$?
    elapsed=$(($(date +%s) - started))
    executed=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    if ((status != 0)); then
        failed+=("$name")
        tail -n 30 "$log"
        echo "$name: FAILED (status $status) after ${executed:-?} runs, ${elapsed}s; log $log"
        continue
    fi
    if $long; then
        "build/fuzz/fuzz/$name" -merge=1 -max_len=4096 "$kept" "$work" >>"$log" 2>&1
    fi
    echo "$name: ${executed:-?} runs in ${elapsed}s, nothing found"
done

if ((${#failed[@]} > 0)); then
    echo "fuzzing found faults in: ${failed[*]}" >&2
    exit 1
fi
