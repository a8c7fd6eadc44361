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
# 200 ms is at most four ticks of the 60 ms timer, and the move onto the last row shows it whole:
# a hold that ran on past its time would scroll further
assert sizes['short'] <= view + 8 * 16, 'a 200 ms hold scrolled on: %s' % sizes
assert sizes['long'] >= sizes['short'] + 3 * 16, 'a longer hold scrolled no further: %s' % sizes
assert sizes['off-short'] == sizes['off-long'], 'off every cell the scrolling went on: %s' % sizes
assert sizes['off-short'] <= view, 'off every cell the view scrolled: %s' % sizes
PY
