"""The search and selection actions against the model: finds in every direction and counts with a
hex pattern (often cut from the bytes, with wildcards), replace all, go to and select, with the
selection and values read back. Steps on bytes or a caret the model does not know do less. In a
large document (a sparse file's 64 MiB) the model finds with the re module and bytes.count, a
count's pattern has no wildcards, a replace all takes a pattern of few matches, and a selection
holds at most LARGE_SELECTION bytes.
"""
import math
import re
import struct

from editor_model import LARGE_DATA, LARGE_SELECTION
from session import SoakFailure

VALUE_TYPES = {'int8': 'b', 'uint8': 'B', 'int16': 'h', 'uint16': 'H', 'int32': 'i',
               'uint32': 'I', 'int64': 'q', 'uint64': 'Q', 'float': 'f', 'double': 'd'}
# The editor reads a large file in pages of this many bytes.
PAGE_SIZE = 64 * 1024
# A replace all in a large document takes a pattern of at most this many matches (of the first
# few patterns drawn): a pattern of zeros matches millions of times in a sparse file.
LARGE_REPLACEMENTS = 64
NOT_ZERO = re.compile(b'[^\x00]')


def random_pattern(rng, data, wildcards):
    """1 to 4 bytes, mostly cut from data; None stands for ??."""
    length = rng.randint(1, 4)
    if data and len(data) >= length and rng.random() < 0.8:
        start = rng.randrange(len(data) - length + 1)
        if len(data) > LARGE_DATA and rng.random() < 0.5:
            # Mostly zeros: from the next byte that is not.
            found = NOT_ZERO.search(data, start)
            start = min(found.start(), len(data) - length) if found else start
        pattern = list(data[start:start + length])
    else:
        pattern = [rng.randrange(256) for _ in range(length)]
    return [None if wildcards and rng.random() < 0.2 else b for b in pattern]


def pattern_text(pattern):
    return ' '.join('??' if b is None else '%02X' % b for b in pattern)


def matches(data, pattern):
    n = len(pattern)
    return [p for p in range(len(data) - n + 1)
            if all(b is None or data[p + i] == b for i, b in enumerate(pattern))]


def non_overlapping(starts, length):
    taken = []
    for p in starts:
        if not taken or p >= taken[-1] + length:
            taken.append(p)
    return taken


def compiled(pattern):
    return re.compile(b''.join(b'.' if b is None else re.escape(bytes([b])) for b in pattern),
                      re.DOTALL)


def find_in_large(data, pattern, direction, caret):
    """What BitraFind gives in a large document: the first match from a place, and for 'last' and
    'previous' the first match of the reversed pattern in the reversed bytes; -1 for none."""
    if direction == 'count':
        return data.count(bytes(pattern))
    if direction in ('first', 'next'):
        found = compiled(pattern).search(data, 0 if direction == 'first' else caret + 1)
        return found.start() if found else -1
    # A match at p of the n bytes is one at len - p - n of the reversed bytes; 'previous' wants
    # p < caret.
    size, n = len(data), len(pattern)
    begin = 0 if direction == 'last' else max(0, size - caret - n + 1)
    found = compiled(pattern[::-1]).search(data[::-1], begin)
    return size - found.start() - n if found else -1


def near_page_boundary(rng, size, length):
    """A start from which length bytes cross a page boundary of the editor's reads."""
    boundary = rng.randrange(1, max(2, (size - 1) // PAGE_SIZE + 1)) * PAGE_SIZE
    return max(0, min(boundary - 1 - rng.randrange(max(1, length - 1)), size - length))


def longest_selection(rng, m, start):
    """The most bytes a selection from start may hold: to the end, or in a large document a few
    bytes, a few pages or LARGE_SELECTION bytes."""
    rest = m.size() - start
    if not m.large():
        return rest
    return min(rest, rng.choice([16, 4 * PAGE_SIZE, LARGE_SELECTION]))


def select_range(s, rng, m):
    """BitraSelect of a range the model knows, in a large document often across a page
    boundary."""
    size = m.size()
    if size == 0:
        return
    length = rng.randint(1, longest_selection(rng, m, 0))
    start = near_page_boundary(rng, size, length) if rng.random() < 0.5 else \
        rng.randrange(size - length + 1)
    s.run_expecting([s.action('BitraSelect', m.name, str(start), str(length))],
                    ['BitraSelect -> True'], 'BitraSelect')
    moved_to(m, start, (start, start + length - 1))


def show(s, statements, what):
    """Runs an action and Show statements; the shown values by variable."""
    lines = s.run(statements)
    if not lines or not lines[0].endswith('-> True'):
        raise SoakFailure('%s: the host printed %r' % (what, lines))
    return dict(line.split('=', 1) for line in lines[1:])


def pane(m):
    return m.caret[1] if m.caret else None


def moved_to(m, offset, selection):
    """The caret on offset's first digit in its pane, and selection (None for none)."""
    m.caret = (offset, pane(m), 0) if m.caret else None
    m.selection = selection


def find(s, rng, m):
    if not m.knows_bytes():
        return
    pattern = random_pattern(rng, m.data, wildcards=True)
    directions = ['first', 'last', 'count'] + (['next', 'previous'] if m.knows_caret() else [])
    direction = rng.choice(directions)
    large = m.size() > LARGE_DATA
    if large and direction == 'count' and None in pattern:
        # Millions of matches (of zeros) take the re module seconds to count.
        pattern = random_pattern(rng, m.data, wildcards=False)
    values = show(s, [s.action('BitraFind', m.name, pattern_text(pattern), 'hex', direction,
                               '[Found]'), 'Show [Found]'], 'BitraFind ' + direction)
    if large:
        expected = find_in_large(m.data, pattern, direction, m.caret[0] if m.caret else None)
    elif direction == 'count':
        expected = len(non_overlapping(matches(m.data, pattern), len(pattern)))
    else:
        starts = matches(m.data, pattern)
        if direction == 'first':
            candidates = starts[:1]
        elif direction == 'last':
            candidates = starts[-1:]
        elif direction == 'next':
            candidates = [p for p in starts if p > m.caret[0]][:1]
        else:
            candidates = [p for p in starts if p < m.caret[0]][-1:]
        expected = candidates[0] if candidates else -1
    if values.get('[Found]') != str(expected):
        raise SoakFailure('BitraFind %r %s gave %s, the model %d' %
                          (pattern_text(pattern), direction, values.get('[Found]'), expected))
    if direction != 'count' and expected >= 0:
        moved_to(m, expected, (expected, expected + len(pattern) - 1))


def replace_all(s, rng, m):
    if not m.knows_bytes():
        return
    pattern = random_pattern(rng, m.data, wildcards=False)
    large = m.size() > LARGE_DATA
    if large:
        pattern = pattern_of_few_matches(rng, m.data, pattern)
        if pattern is None:
            s.note('no pattern of few matches drawn: no replace all')
            return
    replacement = bytes(rng.randrange(256) for _ in range(rng.randint(0, 3)))
    values = show(s, [s.action('BitraReplaceAll', m.name, pattern_text(pattern), 'hex',
                               pattern_text(list(replacement)), '[Count]'), 'Show [Count]'],
                  'BitraReplaceAll')
    taken = taken_in_large(m.data, pattern) if large else \
        non_overlapping(matches(m.data, pattern), len(pattern))
    if values.get('[Count]') != str(len(taken)):
        raise SoakFailure('BitraReplaceAll %r gave %s, the model %d' %
                          (pattern_text(pattern), values.get('[Count]'), len(taken)))
    if not taken:
        return
    start, end = taken[0], taken[-1] + len(pattern)
    middle = bytearray()
    at = start
    for p in taken:
        middle += m.data[at:p] + replacement
        at = p + len(pattern)
    m.replace(start, end - 1, bytes(middle))
    if m.size() > 0:
        moved_to(m, min(start, m.size() - 1), None)
    else:
        m.caret, m.selection = None, None


def pattern_of_few_matches(rng, data, pattern):
    """pattern, or one of the next ones drawn, that matches at most LARGE_REPLACEMENTS times in
    data; None when eight did not."""
    for _ in range(8):
        if data.count(bytes(pattern)) <= LARGE_REPLACEMENTS:
            return pattern
        pattern = random_pattern(rng, data, wildcards=False)
    return None


def taken_in_large(data, pattern):
    """The matches a replace all takes, from the left, of a pattern of few matches."""
    taken = []
    found = data.find(bytes(pattern))
    while found >= 0:
        taken.append(found)
        found = data.find(bytes(pattern), found + len(pattern))
    return taken


def go_to_or_select(s, rng, m):
    if not m.knows_bytes() or m.size() == 0:
        return
    size = m.size()
    start = rng.randrange(size)
    if m.large() and rng.random() < 0.5:
        start = near_page_boundary(rng, size, 1)
    if rng.random() < 0.5:
        if m.caret and rng.random() < 0.5:
            distance = start - m.caret[0]
            target = ('+%d' if distance >= 0 else '-%d') % abs(distance)
        else:
            target = str(start)
        s.run_expecting([s.action('BitraGoTo', m.name, target)], ['BitraGoTo -> True'],
                        'BitraGoTo ' + target)
        moved_to(m, start, None)
    else:
        length = rng.randint(0, longest_selection(rng, m, start))
        s.run_expecting([s.action('BitraSelect', m.name, str(start), str(length))],
                        ['BitraSelect -> True'], 'BitraSelect')
        moved_to(m, start, (start, start + length - 1) if length else None)
    read_back(s, m, start)
    read_value(s, rng, m, start)


def read_back(s, m, caret):
    """BitraGetSelection gives the model's selection, or the caret's offset without one."""
    values = show(s, [s.action('BitraGetSelection', m.name, '[Start]', '[Length]', '[Hex]'),
                      'Show [Start]', 'Show [Length]', 'Show [Hex]'], 'BitraGetSelection')
    start, end = m.selection if m.selection else (caret, caret - 1)
    expected = {'[Start]': str(start), '[Length]': str(end - start + 1),
                '[Hex]': bytes(m.data[start:end + 1]).hex().upper()}
    if values != expected:
        raise SoakFailure('BitraGetSelection gave %r, the model %r' % (values, expected))


def read_value(s, rng, m, offset):
    """BitraReadValue at the caret, on offset, gives what the bytes there hold."""
    kind = rng.choice(sorted(VALUE_TYPES))
    order = rng.choice(['le', 'be'])
    code = VALUE_TYPES[kind]
    data = bytes(m.data[offset:offset + struct.calcsize(code)])
    lines = s.run([s.action('BitraReadValue', m.name, '', kind, order, '[V]'), 'Show [V]'])
    if len(data) < struct.calcsize(code):
        if lines[:1] != ['BitraReadValue -> False']:
            raise SoakFailure('BitraReadValue %s past the end gave %r' % (kind, lines))
        return
    value = struct.unpack(('<' if order == 'le' else '>') + code, data)[0]
    text = lines[1].split('=', 1)[1] if len(lines) > 1 else None
    if not same_value(text, value, code):
        raise SoakFailure('BitraReadValue %s %s at %d gave %r, the bytes hold %r' %
                          (kind, order, offset, text, value))


def same_value(text, value, code):
    if text is None:
        return False
    if code not in 'fd':
        return text == str(value)
    if math.isnan(value):
        return text == 'nan'
    if math.isinf(value):
        return text == ('inf' if value > 0 else '-inf')
    read = float(text)
    return struct.pack(code, read) == struct.pack(code, value)


def search(s, rng, m):
    """One of the search and selection actions."""
    rng.choice([find, find, replace_all, go_to_or_select])(s, rng, m)
