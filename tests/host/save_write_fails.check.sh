set -e
# Both files are as they were before the saves.
printf 'old contents' | cmp - old.bin
cmp big.bin big.copy
leftovers=$(ls -A | grep -v -x -e big.bin -e big.copy -e old.bin -e script.nbs \
    -e stdout.txt -e stderr.txt -e transcript.txt || true)
[ -z "$leftovers" ] || { echo "left behind: $leftovers" >&2; exit 1; }
