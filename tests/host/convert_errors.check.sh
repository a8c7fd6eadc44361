set -e
for f in out1.hex out2.hex out3.bin out4.bin; do
    [ ! -e "$f" ] || { echo "$f was written after a failed load" >&2; exit 1; }
done
[ -d subdir ]
