#!/usr/bin/env bash
# A crashed Windows program must end within seconds and say why, not wait for a debugger.
#   check-crash.sh WINE_RUN CRASH_PROBE_EXE
# Runs the probe through the tests' own runner twice: with the test programs' crash exit (the
# output must hold the code c0000005 and the exit status must be the code's low byte, 5), and
# without it (the prefix must start no debugger that waits: a non-zero status, no timeout).
set -uo pipefail
run=$1 probe=$2
limit_ms=20000   # a crash ends in about one second, even under emulation
failed=0
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

attempt() {
    local start end status
    start=$(date +%s%N)
    timeout -k 5 60 "$run" "$probe" "$@" >"$out" 2>"$err"
    status=$?
    end=$(date +%s%N)
    elapsed_ms=$(((end - start) / 1000000))
    echo "crash_probe $*: status $status after ${elapsed_ms} ms; stderr:"
    tr -d '\r' <"$err" | sed 's/^/  /'
    if [ "$status" -eq 0 ] || [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
        echo "FAIL: the crash did not end the program by itself (status $status)"; failed=1
    fi
    if [ "$elapsed_ms" -gt "$limit_ms" ]; then
        echo "FAIL: the crash took ${elapsed_ms} ms to end the program (limit ${limit_ms} ms)"; failed=1
    fi
    grep -q 'faulting now' "$out" || { echo "FAIL: the probe did not reach its fault"; failed=1; }
    grep -q 'did not fault' "$out" && { echo "FAIL: the probe's write did not fault"; failed=1; }
    return "$status"
}

attempt
status=$?
grep -qi 'unhandled exception 0xc0000005 at .* (writing 0*)' "$err" ||
    { echo "FAIL: the output lacks the access violation's code and address"; failed=1; }
[ "$status" -eq 5 ] || { echo "FAIL: exit status $status is not the code's low byte (5)"; failed=1; }

attempt --without-filter
exit $failed
