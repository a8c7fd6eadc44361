"""Steps of a user at the keyboard and the mouse: typing in both panes and both modes, moving,
deleting, bookmarks, the clipboard keys, undo and redo, clicks, drags and the wheel.
"""
import caret as c
import clipboard_steps
import keys
import settings as appearance
from document_steps import check_settings
from host import quoted
from search_steps import select_range
from session import OBJECTS, SoakFailure

HEX_TEXT = '0123456789abcdefABCDEF'
# Printable characters of Windows-1252 that the US layout types, and some it types as Unicode.
CHAR_TEXT = ''.join(chr(i) for i in range(0x20, 0x7F)) + '\u00e9\u00df\u00fc\u20ac'
ANCHOR_ROWS = [1, 2, 3, 4, 8, 11, 16, 20]
MODIFIERS = ['', '', '', 'shift', 'ctrl', 'ctrl+shift']
# The scroll bars' width and the editor's border, with room to spare.
SCROLL_BAR_MARGIN = 24
MOVE_KEYS = ['Left', 'Right', 'Up', 'Down', 'Home', 'End', 'PageUp', 'PageDown', 'Tab',
             'Enter', 'Escape', 't']


def anchor(s, rng, m):
    """A known caret: BitraConfigure (insert mode, a layout that fits, the font ClickByte
    measures), Ctrl+Home to the top, then a click on a byte's first digit; the position
    variable tells where the click put the caret."""
    row = rng.choice(ANCHOR_ROWS)
    column = rng.choice([1, 2, 3, 4, 8])
    gutter = rng.choice([-1, -1, 0, 40, 80])
    texts = [str(row), str(column), str(gutter)] + m.settings[3:7] + appearance.DEFAULT_FONT
    size = m.size()
    offset = rng.randrange(0, min(size, row * 10 - 1) + 1)
    s.wait_out_double_click()
    lines = s.run([s.action('BitraConfigure', m.name, *texts), 'Key %s ctrl+Home' % m.name,
                   'SetVar "%s" ""' % m.position_variable,
                   'ClickByte %s %d %d %d %d' % (m.name, offset, row, column, gutter),
                   'Show %s' % m.position_variable])
    reported = min(offset, max(size - 1, 0))
    s.expect(lines[:1], ['BitraConfigure -> True'], 'BitraConfigure before a click')
    if lines[1:] != [m.position_variable + '=' + position_text(lines[1:], reported)]:
        raise SoakFailure('a click on byte %d of %d: the position variable says %r, expected '
                          'offset %d' % (offset, size, lines[1:], reported))
    m.settings = texts
    m.insert = True
    m.caret = (offset, c.HEX, 0)
    m.selection = None


def position_text(lines, offset):
    """The position variable's text for offset, in the width the editor printed it (the offset
    format pads it with zeros)."""
    printed = lines[0].split('=', 1)[1] if lines and '=' in lines[0] else ''
    digits = max(1, len(printed) - 2)
    return '0x%0*X' % (digits, offset)


def maybe_anchor(s, rng, m, chance):
    if rng.random() < chance:
        anchor(s, rng, m)
        return True
    return False


def press(s, m, keys_text):
    s.run_expecting(['Key %s %s' % (m.name, keys_text)], [], 'Key ' + keys_text)
    keys.press(m, keys_text)


def type_text(s, m, text):
    s.run_expecting(['Type %s %s' % (m.name, quoted(text))], [], 'Type')
    m.type_text(text)


def type_hex(s, rng, m):
    if maybe_anchor(s, rng, m, 0.7) and rng.random() < 0.35:
        press(s, m, 'Insert')
    text = ''.join(rng.choice(HEX_TEXT) for _ in range(rng.randrange(1, 7)))
    if rng.random() < 0.1:
        at = rng.randrange(len(text) + 1)
        text = text[:at] + rng.choice('gxz! ') + text[at:]
    type_text(s, m, text)


def type_characters(s, rng, m):
    if maybe_anchor(s, rng, m, 0.7):
        press(s, m, 'Tab')
        if rng.random() < 0.35:
            press(s, m, 'Insert')
    type_text(s, m, ''.join(rng.choice(CHAR_TEXT) for _ in range(rng.randrange(1, 7))))


def navigate(s, rng, m):
    maybe_anchor(s, rng, m, 0.3)
    for _ in range(rng.randrange(1, 5)):
        key = rng.choice(MOVE_KEYS)
        mods = 'ctrl' if key == 't' else rng.choice(MODIFIERS)
        press(s, m, (mods + '+' if mods else '') + key)


def edit_keys(s, rng, m):
    if maybe_anchor(s, rng, m, 0.6) and rng.random() < 0.3:
        press(s, m, 'Insert')
    choices = ['Back', 'Back', 'Delete', 'Delete', 'shift+Delete', 'ctrl+Delete', 'shift+Back',
               'ctrl+Back', 'Insert', 'ctrl+Insert', 'shift+Insert']
    for _ in range(rng.randrange(1, 4)):
        press(s, m, rng.choice(choices))


def bookmark(s, rng, m):
    digit = str(rng.randrange(10))
    press(s, m, ('ctrl+shift+' if rng.random() < 0.5 else 'ctrl+') + digit)


def undo_redo_keys(s, rng, m):
    for _ in range(rng.randrange(1, 4)):
        press(s, m, 'ctrl+z' if rng.random() < 0.6 else 'ctrl+shift+z')


def point(rng, m):
    """Mostly over the cells, sometimes just outside the editor, but inside the page: a press on
    the page's frame would start the system's move or size loop, which waits for a user."""
    _, top, width, height = OBJECTS[m.name]
    return rng.randrange(0, width + 5), rng.randrange(-8 if top > 0 else 0, height + 8)


def drag_start(rng, m):
    """A press that a drag may follow: not on a scroll bar, whose tracking loop would take the
    rest of the drag's input away from the host."""
    _, _, width, height = OBJECTS[m.name]
    return (rng.randrange(0, width - SCROLL_BAR_MARGIN),
            rng.randrange(0, height - SCROLL_BAR_MARGIN))


def mouse(s, rng, m):
    """Clicks and drags move the caret and select, which the model does not follow; the bytes
    stay (the attached editors take no drops)."""
    form = rng.randrange(3)
    x1, y1 = point(rng, m) if form == 0 else drag_start(rng, m)
    x2, y2 = point(rng, m)
    if form == 0:
        statement = 'Click %s %d %d' % (m.name, x1, y1)
    elif form == 1:
        statement = 'Drag %s %d %d %d %d' % (m.name, x1, y1, x2, y2)
    else:
        statement = 'DragHold %s %d %d %d %d %d' % (m.name, x1, y1, x2, y2, rng.randrange(400))
    s.run_expecting([statement], [], statement.split()[0])
    m.forget_caret()


def wheel(s, rng, m):
    _, _, width, height = OBJECTS['Rect1']
    notches = rng.choice([-3, -2, -1, 1, 2, 3])
    mods = rng.choice(['', 'shift', 'ctrl', 'ctrl', 'alt', 'alt', 'ctrl+shift'])
    statement = 'Wheel %s %d %d %d%s' % (m.name, rng.randrange(20, width - 20),
                                          rng.randrange(20, height - 20), notches,
                                          ' ' + mods if mods else '')
    s.run_expecting([statement], [], 'Wheel')
    m.settings = appearance.wheel_zoom(m.settings, notches, mods)
    m.forget_caret()
    check_settings(s, m)


def select_for_copy(s, rng, m, chance):
    """Ctrl+A, with a chance. A large document selects a range instead, every time: Ctrl+A, or a
    selection the model does not know, could copy 64 MiB to the clipboard and paste them into the
    other editor."""
    if m.large():
        select_range(s, rng, m)
    elif rng.random() < chance:
        press(s, m, 'ctrl+a')


def clipboard_keys(s, rng, m):
    select_for_copy(s, rng, m, 0.6)
    if rng.random() < 0.5:
        clipboard_steps.copy(s, m, cut=False)
    else:
        clipboard_steps.copy(s, m, cut=True)


def paste_across(s, rng, m):
    """A copy in one editor pasted into the other."""
    other = s.other(m)
    if not other.attached:
        return clipboard_keys(s, rng, m)
    select_for_copy(s, rng, other, 0.8)
    clipboard_steps.copy(s, other, cut=rng.random() < 0.2)
    maybe_anchor(s, rng, m, 0.7)
    clipboard_steps.paste(s, rng, m)


def paste_here(s, rng, m):
    maybe_anchor(s, rng, m, 0.5)
    clipboard_steps.paste(s, rng, m)
