"""Where the caret goes, from docs/editor.md's keys, for an editor whose caret, selection and
mode the model knows. A caret is (offset, pane, digit): pane 'hex' or 'char', digit 0 for a
byte's first hex digit and 1 for its second (always 0 in the character pane).

Each function returns the new caret, or None when the model does not follow that case; the
caller then forgets the caret.
"""

HEX, CHAR = 'hex', 'char'


def last_position(size, insert):
    """Where Ctrl+End goes: after the last byte in insert mode, the last byte otherwise."""
    return max(0, size if insert else size - 1)


def rows_needed(size, bytes_per_row, insert):
    """Data rows: insert mode adds the row of the append position when the last one is full."""
    if size == 0:
        return 1
    rows = (size - 1) // bytes_per_row + 1
    return rows + 1 if insert and size % bytes_per_row == 0 else rows


def acceptable(offset, digit, size, insert):
    """A cell the caret may stand on: a byte, or in insert mode the append position's first
    cell."""
    return offset < size or (insert and offset == size and digit == 0)


def left(caret, size, insert):
    offset, pane, digit = caret
    if pane == HEX and digit == 1:
        return (offset, HEX, 0)
    if offset <= 0:
        return caret
    return (offset - 1, pane, 1 if pane == HEX else 0)


def right(caret, size, insert):
    offset, pane, digit = caret
    if pane == CHAR:
        return (min(offset + 1, last_position(size, insert)), CHAR, 0)
    if digit == 0:
        return (offset, HEX, 1) if offset < size else caret
    if offset + 1 < size or (offset + 1 == size and insert):
        return (offset + 1, HEX, 0)
    return caret


def home(caret, bytes_per_row):
    offset, pane, _ = caret
    return (offset - offset % bytes_per_row, pane, 0)


def end(caret, size, insert, bytes_per_row):
    offset, pane, _ = caret
    row_last = offset - offset % bytes_per_row + bytes_per_row - 1
    target = min(row_last, last_position(size, insert))
    if pane == CHAR:
        return (target, CHAR, 0)
    # The second digit, except on the append position, which has none.
    return (target, HEX, 1 if target < size else 0)


def data_start(caret):
    return (0, caret[1], 0)


def data_end(caret, size, insert):
    return (last_position(size, insert), caret[1], 0)


def up(caret, bytes_per_row):
    offset, pane, digit = caret
    return (offset - bytes_per_row, pane, digit) if offset >= bytes_per_row else caret


def down(caret, size, insert, bytes_per_row):
    offset, pane, digit = caret
    if offset // bytes_per_row + 1 >= rows_needed(size, bytes_per_row, insert):
        return caret
    target = offset + bytes_per_row
    if acceptable(target, digit, size, insert):
        return (target, pane, digit)
    return (last_position(size, insert), pane, 0)


def other_pane(caret):
    offset, pane, _ = caret
    return (offset, CHAR if pane == HEX else HEX, 0)


def after_removal(caret, size, insert):
    """The caret after a removal that left size bytes; caret is the cell it was made from."""
    pane = caret[1]
    if size == 0:
        return (0, pane, 0)
    if caret[0] >= size:
        return (last_position(size, insert), pane, 0)
    return caret
