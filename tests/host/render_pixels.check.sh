set -e
# Pixels of a 24-bit BMP whose rows need no padding (400 px wide), one "bb gg rr" per line.
pixels() { od -An -v -tx1 -w3 -j 54 "$1"; }
count() { pixels "$1" | grep -c "^ $2\$" || true; }
[ "$(od -An -t d4 -j 18 -N 4 loaded.bmp | tr -d ' ')" = 400 ]
blue=$(count loaded.bmp "ff 00 00")     # OddColumn, RGB (0, 0, 255): digits of the 1st, 3rd... group
navy=$(count loaded.bmp "80 00 00")     # EvenColumn, RGB (0, 0, 128): digits of the 2nd, 4th... group
[ "$blue" -gt 200 ] && [ "$navy" -gt 200 ] || { echo "digit colours: blue $blue, navy $navy" >&2; exit 1; }
# The click moves the caret: its gutter cell and ruler cell take other colours, so the
# picture changes, while the digits keep their colours.
! cmp -s loaded.bmp clicked.bmp || { echo "the click changed nothing on screen" >&2; exit 1; }
[ "$(count clicked.bmp "ff 00 00")" -gt 200 ]
