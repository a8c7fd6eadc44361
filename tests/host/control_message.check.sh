set -e
# Width and height of a BMP from its header (little-endian at offsets 18 and 22).
size() { od -An -t d4 -j 18 -N 8 "$1" | awk '{print $1, ($2 < 0 ? -$2 : $2)}'; }
# The painted picture has the editor's window size.
[ "$(size painted.bmp)" = "400 300" ] || { echo "painted.bmp is $(size painted.bmp)" >&2; exit 1; }
# After the resize the window fills the 200 x 150 rectangle: its client area is that less the
# one-pixel border, and less a horizontal scroll bar now that the columns no longer fit.
read -r width height <<<"$(size resized.bmp)"
[ "$width" = 198 ] && [ "$height" -gt 100 ] && [ "$height" -le 148 ] ||
    { echo "resized.bmp is $width x $height" >&2; exit 1; }
