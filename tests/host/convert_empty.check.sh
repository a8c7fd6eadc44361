set -e
for f in empty-out.hex empty-out.bin unset.bin blank.bin; do
    [ -f "$f" ] && [ ! -s "$f" ] || { echo "$f is missing or not empty" >&2; exit 1; }
done
