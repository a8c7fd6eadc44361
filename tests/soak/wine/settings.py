"""The nine appearance settings of BitraConfigure and BitraGetSettings (docs/actions.md), as the
texts BitraGetSettings writes: bytes per row, bytes per column, gutter width, four colours, the
font name and size. BitraConfigure applies them in slot order and stops at the first bad one.
"""

DEFAULT_COLOURS = ['clBtnHighlight', 'clBtnShadow', 'clBlue', 'clNavy']
DEFAULT_FONT = ['Courier New', '11']

# Colour texts and what BitraGetSettings gives back for each: a colour's name, or "$" and eight
# lower-case hex digits for a colour without one.
COLOURS = [
    ('clRed', 'clRed'), ('CLRED', 'clRed'), ('$000000FF', 'clRed'), ('255', 'clRed'),
    ('0x0000FF', 'clRed'), ('clYellow', 'clYellow'), ('clnavy', 'clNavy'),
    ('clMoneyGreen', 'clMoneyGreen'), ('clBtnFace', 'clBtnFace'), ('clNone', 'clNone'),
    ('clWindowText', 'clWindowText'), ('$00123456', '$00123456'), ('$00ABCDEF', '$00abcdef'),
    ('x00010203', '$00010203'),
]
FONTS = ['Courier New', 'Liberation Mono', 'Arial']
BAD_NUMBERS = ['sixteen', '', '7x', '1 6']
BAD_COLOURS = ['Red', 'clRedd', '#FF0000']


def created(bytes_per_row, bytes_per_column, gutter):
    return [str(bytes_per_row), str(bytes_per_column), str(gutter)] + DEFAULT_COLOURS + \
        DEFAULT_FONT


def number_text(rng, value):
    """A number as an author may write it: decimal, hex after "$" or "0x", leading blanks."""
    form = rng.randrange(6)
    if form == 0 and value >= 0:
        return '$%X' % value
    if form == 1 and value >= 0:
        return '0x%x' % value
    if form == 2:
        return '  %d' % value
    return str(value)


def valid_configuration(rng):
    """Slot texts 2 to 10 of a BitraConfigure that succeeds, and the settings it leaves."""
    row = rng.choice([1, 2, 3, 4, 7, 8, 16, 16, 20, 32, 64, 256])
    column = rng.choice([1, 2, 4, 8, 16, 3])
    gutter = rng.choice([-1, -1, 0, 30, 60, 100])
    colours = [rng.choice(COLOURS) for _ in range(4)]
    font = rng.choice(FONTS)
    size = rng.randrange(6, 17)
    texts = [number_text(rng, row), number_text(rng, column), number_text(rng, gutter)] + \
        [text for text, _ in colours] + [font, number_text(rng, size)]
    result = [str(row), str(column), str(gutter)] + [name for _, name in colours] + \
        [font, str(size)]
    return texts, result


def invalid_configuration(rng, current):
    """Slot texts with one bad setting; returns texts, the settings left (those before the bad
    one applied) and the message in [LastError]."""
    texts, result = valid_configuration(rng)
    bad = rng.choice([0, 0, 1, 1, 2, 3, 4, 5, 6, 8])
    if bad == 0 and rng.random() < 0.5:
        texts[0] = rng.choice(['0', '257', '-3'])
        message = 'Invalid bytes per line argument'
    elif bad == 1 and rng.random() < 0.5:
        texts[1] = rng.choice(['0', '300'])
        message = 'Invalid bytes per column argument'
    elif 3 <= bad <= 6:
        texts[bad] = rng.choice(BAD_COLOURS)
        message = "'%s' is not a valid integer value" % texts[bad]
    else:
        texts[bad] = rng.choice(BAD_NUMBERS)
        message = "'%s' is not a valid integer value" % texts[bad]
    left = result[:bad] + current[bad:] if current is not None else None
    return texts, left, message


def wheel_zoom(settings, notches, modifiers):
    """Ctrl+wheel: a byte more (up) or fewer (down) a row, 1 to 256; Alt+wheel: the font a point
    larger or smaller, not below 2. A notch past a limit moves the caret instead."""
    settings = list(settings)
    step = 1 if notches > 0 else -1
    for _ in range(abs(notches)):
        if modifiers == 'ctrl':
            row = int(settings[0]) + step
            if 1 <= row <= 256:
                settings[0] = str(row)
        elif modifiers == 'alt':
            size = int(settings[8]) + step
            if step > 0 or size >= 2:
                settings[8] = str(size)
    return settings
