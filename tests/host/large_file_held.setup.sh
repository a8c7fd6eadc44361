# Two files of 64 MiB, sparse; another host process writes busy.bin, sharing read, until
# large_file_held.check.sh ends it (or, when the run fails before that, for at most two minutes).
set -euo pipefail
truncate -s 67108864 big.bin busy.bin
printf 'Hold busy.bin writing\nWait 120000\n' >hold.nbs
"$BITRA_HOST_TESTS/../../cmake/wine-run.sh" "$BITRA_HOST_EXE" hold.nbs </dev/null >hold.out 2>&1 &
echo $! >hold.pid
for _ in $(seq 600); do
    grep -q 'Hold busy.bin -> held' hold.out && break
    kill -0 "$(cat hold.pid)" 2>/dev/null || break
    sleep 0.1
done
grep -q 'Hold busy.bin -> held' hold.out || { cat hold.out >&2; exit 1; }
