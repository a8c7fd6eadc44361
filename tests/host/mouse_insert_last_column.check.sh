set -e
python3 - <<'PY'
data = bytes(range(256))
removed = data[:16] + data[17:]
assert open('insert.bin', 'rb').read() == removed, 'insert mode: not the next row\'s first byte'
assert open('overwrite.bin', 'rb').read() == removed[:15] + b'A' + removed[16:], \
    'overwrite mode: not the row\'s last byte'
PY
