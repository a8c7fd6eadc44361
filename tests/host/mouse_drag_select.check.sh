set -e
python3 - <<'PY'
data = bytes(range(256))
assert open('out.bin', 'rb').read() == data[:18] + data[51:], 'the drag did not select bytes 18 to 50'
PY
# 33 selected bytes, each two digit cells and a character cell of 9 x 19 pixels, change colour
changed=$(cmp -l before.bmp selected.bmp | wc -l)
[ "$changed" -gt 20000 ] || { echo "the selection shows on $changed bytes of the picture" >&2; exit 1; }
