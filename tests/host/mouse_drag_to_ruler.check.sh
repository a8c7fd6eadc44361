set -e
python3 - <<'PY'
data = bytes(i % 251 for i in range(1 << 20))
left = open('left.bin', 'rb').read()
removed = len(data) - len(left)
start = next((i for i in range(len(left)) if left[i] != data[i]), len(left))
assert left[start:] == data[start + removed:], 'not one range removed'
assert removed > 0, 'nothing was selected'
# the pressed byte lies in the last screenful: the range ends there, not at the data's end
assert start + removed < len(data), 'the selection reached the end of the data'
# the view scrolled for the hold and the two steps on the ruler only: a few ticks of 60 ms, far
# from the 65 536 rows it would scroll if a step waited for the scrolling to stop
rows = removed // 16
assert rows <= 40, 'the drag scrolled %d rows: it ran on past its hold' % rows
PY
