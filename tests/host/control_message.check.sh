set -e
# Width and height of a BMP from its header (little-endian at offsets 18 and 22).
size() { od -An -t d4 -j 18 -N 8 "$1" | awk '{print $1, ($2 < 0 ? -$2 : $2)}'; }
# Pixels of a 24-bit BMP whose rows need no padding (400 px wide), one "bb gg rr" per line.
pixels() { od -An -v -tx1 -w3 -j 54 "$1"; }
count() { pixels "$1" | grep -c "^ $2\$" || true; }
# The host's DC starts black: a paint that draws nothing would leave it so.
for picture in painted query unknown; do
    [ "$(size $picture.bmp)" = "400 300" ] || { echo "$picture.bmp is $(size $picture.bmp)" >&2; exit 1; }
done
# The paint request draws the editor: a white background, the digits in the two group colours
# (OddColumn blue, EvenColumn navy).
white=$(count painted.bmp "ff ff ff")
blue=$(count painted.bmp "ff 00 00")
navy=$(count painted.bmp "80 00 00")
[ "$white" -gt 20000 ] && [ "$blue" -gt 100 ] && [ "$navy" -gt 100 ] ||
    { echo "painted.bmp: white $white, blue $blue, navy $navy" >&2; exit 1; }
# A query and an unknown code draw nothing.
for picture in query unknown; do
    [ "$(count $picture.bmp "00 00 00")" = 120000 ] || { echo "$picture.bmp was drawn on" >&2; exit 1; }
done
# After the resize the window fills the 200 x 150 rectangle: its client area is that less the
# one-pixel border, and less a horizontal scroll bar now that the columns no longer fit.
read -r width height <<<"$(size resized.bmp)"
[ "$width" = 198 ] && [ "$height" -gt 100 ] && [ "$height" -le 148 ] ||
    { echo "resized.bmp is $width x $height" >&2; exit 1; }
