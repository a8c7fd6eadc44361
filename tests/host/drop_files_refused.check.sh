set -e
python3 - <<'PY'
data = bytes(range(256))
assert open('unchanged.bin', 'rb').read() == data, 'a refused drop changed the data'
assert open('selection_deleted.bin', 'rb').read() == data[:18] + data[51:], \
    'a drop on the selection changed the data or the selection'
PY
