set -e
# The failures left the old file alone; the small conversion within the limit went through.
[ "$(cat old.out)" = "old contents" ]
[ "$(od -An -tx1 var.out | tr -d ' \n')" = "00" ]
leftovers=$(ls -A | grep -v -x -e in.bin -e in.hex -e old.out -e var.out -e script.nbs \
    -e stdout.txt -e stderr.txt -e transcript.txt || true)
[ -z "$leftovers" ] || { echo "left behind: $leftovers" >&2; exit 1; }
