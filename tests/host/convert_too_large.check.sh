set -e
for f in huge.hex huge.out big.hex; do
    [ ! -e "$f" ] || { echo "$f was written by a failed conversion" >&2; exit 1; }
done
[ "$(od -An -tx1 small.bin | tr -d ' \n')" = "0102" ]
