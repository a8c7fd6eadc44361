set -e
python3 - <<'PY'
data = bytes(range(256))
assert open('out.bin', 'rb').read() == data[:18] + data[51:], \
    'a press-drag on the selection changed the data or the selection'
PY
