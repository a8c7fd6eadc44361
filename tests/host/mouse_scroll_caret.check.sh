set -e
! cmp -s top.bmp scrolled.bmp || { echo "the thumb drag did not scroll the view" >&2; exit 1; }
cmp top.bmp back.bmp || { echo "scrolling back did not restore the view" >&2; exit 1; }
