set -e
# The whole window, frame and caption included, 24 bits a pixel.
[ "$(head -c 2 about.bmp)" = BM ] || { echo "about.bmp is no bitmap" >&2; exit 1; }
width=$(od -An -tu4 -j 18 -N 4 about.bmp | tr -d ' ')
height=$(od -An -tu4 -j 22 -N 4 about.bmp | tr -d ' ')
[ "$width" -gt 313 ] && [ "$height" -gt 197 ] || { echo "about.bmp is $width x $height" >&2; exit 1; }
# The emblem's yellow bar is in the picture.
yellow=$(od -An -v -tx1 -w3 -j 54 about.bmp | grep -c "^ 00 d6 ff$" || true)
[ "$yellow" -gt 50 ] || { echo "no emblem in about.bmp: $yellow yellow pixels" >&2; exit 1; }
