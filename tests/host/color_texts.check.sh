set -e
# Pixels of a 24-bit BMP whose rows need no padding (400 px wide), one "bb gg rr" per line.
pixels() { od -An -v -tx1 -w3 -j 54 "$1"; }
count() { pixels "$1" | grep -c "^ $2\$" || true; }
red=$(count name.bmp "00 00 ff")
[ "$red" -gt 200 ] || { echo "odd column digits in clRed: $red red pixels" >&2; exit 1; }
[ "$(count lime.bmp "00 00 ff")" -eq 0 ] || { echo "red pixels left in clLime" >&2; exit 1; }
for picture in upper dollar decimal zerox; do
    cmp name.bmp $picture.bmp || { echo "$picture.bmp differs from clRed" >&2; exit 1; }
done
