set -e
python3 - <<'PY'
data = bytes(i % 251 for i in range(4096))
sizes = {}
for name in ('short', 'long', 'off-short', 'off-long'):
    left = open(name + '.bin', 'rb').read()
    # the selection ran from byte 0: what is left is the data's tail
    assert left == data[len(data) - len(left):], name + ': not a selection from the first byte'
    sizes[name] = len(data) - len(left)
view = 19 * 16
assert sizes['short'] > view, 'no scrolling: %d bytes selected' % sizes['short']
assert sizes['long'] >= sizes['short'] + 3 * 16, 'a longer hold scrolled no further: %s' % sizes
assert sizes['off-short'] == sizes['off-long'], 'off every cell the scrolling went on: %s' % sizes
assert sizes['off-short'] <= view, 'off every cell the view scrolled: %s' % sizes
PY
