set -e
python3 - <<'PY'
data = bytes(range(256))
assert open('clicked.bin', 'rb').read() == data[:33] + data[34:], 'the click did not land on byte 33 alone'
assert open('moved.bin', 'rb').read() == data[:18] + data[51:], 'the moved click lost the selection'
PY
cmp plain.bmp clicked.bmp || { echo "the click on the selection left another picture than a plain click" >&2; exit 1; }
