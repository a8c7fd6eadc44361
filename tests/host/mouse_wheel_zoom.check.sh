set -e
cmp start.bmp back.bmp || { echo "Ctrl+wheel down and up did not restore the picture" >&2; exit 1; }
cmp start.bmp alt-back.bmp || { echo "Alt+wheel down and up did not restore the picture" >&2; exit 1; }
! cmp -s start.bmp fifteen.bmp || { echo "Ctrl+wheel changed nothing on screen" >&2; exit 1; }
! cmp -s start.bmp smaller.bmp || { echo "Alt+wheel changed nothing on screen" >&2; exit 1; }
