"""Steps from outside the editor: another program's text on the clipboard (xclip), the actions'
property dialogs and the about box, opened and closed as an author does.
"""
from clipboard import OWN_FORMAT
from clipboard_steps import paste
from editing_steps import maybe_anchor
from session import SoakFailure

TEXT = [chr(i) for i in range(0x20, 0x7F)] + ['\u00e9', '\u00df', '\u00fc', '\u20ac']
# Each probe takes about 0.2 s.
PROBES = 60

# Each action's number, caption, its slots as an author may have them, and whether OK writes
# them back as they are (the number and colour boxes may rewrite theirs).
FORMS = {
    1: ('BitraCreate', ['Rect1', '16', '4', '-1', '[Pos]'], True),
    2: ('BitraRemove', ['Rect1'], True),
    3: ('BitraLoad', ['Rect1', 'data.bin'], True),
    4: ('BitraSave', ['Rect1', 'C:\\data\\out.bin'], True),
    5: ('BitraConfigure', ['Rect1', '8', '2', '-1', 'clRed', 'clYellow', 'clNavy', 'clGreen',
                           'Courier New', '11'], False),
    6: ('BitraGetSettings', ['Rect1', '[A]', '[B]', '[C]', '[D]', '[E]', '[F]', '[G]', '[H]',
                             '[I]'], True),
    7: ('BitraFileToHex', ['in.bin', 'out.hex'], True),
    8: ('BitraToFile', ['in.hex', 'out.bin'], True),
    9: ('BitraUndo', ['Rect2'], True),
    10: ('BitraRedo', ['Rect2'], True),
    11: ('BitraFileToHexVar', ['in.bin', '[Hex]'], True),
    12: ('BitraVarToFile', ['[Hex]', 'out.bin'], True),
    13: ('BitraFind', ['Rect1', '4D 5A ?? 00', 'hex', 'next', '[Found]'], True),
    14: ('BitraReplaceAll', ['Rect2', '0D 0A', 'hex', '0A', '[Count]'], True),
    15: ('BitraGoTo', ['Rect1', '+0x10'], True),
    16: ('BitraSelect', ['Rect2', '512', '16'], True),
    17: ('BitraGetSelection', ['Rect1', '[Start]', '[Length]', '[Hex]'], True),
    18: ('BitraReadValue', ['Rect2', '', 'uint32', 'le', '[Value]'], True),
}


def offer_text(s, rng, m):
    """Another program (xclip) takes the clipboard with plain or rich text; the editor pastes
    it."""
    if rng.random() < 0.7:
        kind, target, sign = 'text', None, 'CF_UNICODETEXT'
        if rng.random() < 0.4:
            text = ' '.join('%02X' % rng.randrange(256) for _ in range(rng.randrange(1, 9)))
        else:
            text = ''.join(rng.choice(TEXT) for _ in range(rng.randrange(1, 21)))
        payload = text.encode('utf-8')
    else:
        kind, target, sign = 'rtf', 'text/rtf', '"Rich Text Format"'
        payload = ('{\\rtf1 %d}' % rng.randrange(10 ** 6)).encode('ascii')
    take_clipboard(s, kind, payload, target, sign)
    maybe_anchor(s, rng, m, 0.8)
    paste(s, rng, m)


def take_clipboard(s, kind, payload, target, sign):
    """The outside program owns the clipboard with payload, and the model knows it."""
    s.clipboard.offer = payload
    if not offered(s, payload, target, sign) and not offered(s, payload, target, sign):
        raise SoakFailure("the clipboard did not take the outside program's %s" % kind)
    s.clipboard.offered(kind, payload)
    s.clipboard.uncertain = False


def take_clipboard_at_start(s):
    """The Wine session's clipboard outlives each host: an earlier host may have left anything
    there. The soak starts from an offer of its own."""
    take_clipboard(s, 'rtf', b'{\\rtf1 soak}', 'text/rtf', '"Rich Text Format"')


def offered(s, payload, target, sign):
    """xclip takes the X clipboard; true once Wine's clipboard holds this offer: its sequence
    number moved on from the one before the offer (an earlier offer of the same kind does not
    count), and it offers the formats. On a busy machine Wine may give up reading them, and then
    a second offer is made."""
    before = sequence_number(s.run(['ClipboardSequence']))
    s.note('xclip offers %r as %s' % (payload, target or 'text'))
    s.offers.offer(payload, target)
    for _ in range(PROBES):
        lines = s.run(['Wait 100', 'ClipboardSequence', 'ClipboardFormats'])
        if sequence_number(lines[:1]) == before:
            continue
        if any(sign in line for line in lines) and not any(OWN_FORMAT in line for line in lines):
            return True
    return False


def sequence_number(lines):
    if not lines or not lines[0].startswith('ClipboardSequence='):
        raise SoakFailure('ClipboardSequence printed %r' % lines)
    return int(lines[0].split('=', 1)[1])


def property_dialog(s, rng, m):
    """nbEditAction: OK writes the boxes back into the slots, Cancel, Escape and the close box
    leave them. The editors are not touched."""
    number = rng.choice(sorted(FORMS))
    name, slots, kept = FORMS[number]
    statements = ['OnDialog Caption']
    expected_slots = list(slots)
    ending = rng.choice(['ok', 'ok', 'cancel', 'escape', 'close'])
    if ending == 'ok' and number != 5 and rng.random() < 0.5:
        changed = 'soak%d' % rng.randrange(1000)
        statements.append('OnDialog SetText Edit1 "%s"' % changed)
        expected_slots[0] = changed
    statements.append({'ok': 'OnDialog Press OK', 'cancel': 'OnDialog Press Cancel',
                       'escape': 'OnDialog Key Escape', 'close': 'OnDialog Close'}[ending])
    statements.append(s.action('Edit %d' % number, *slots))
    lines = s.run(statements)
    truth = 'True' if ending == 'ok' else 'False'
    head = ['caption "%s Properties"' % name, 'Edit %d -> %s' % (number, truth)]
    s.expect(lines[:2], head, 'the property dialog of ' + name)
    written = lines[2:]
    if ending != 'ok' or kept:
        want = ['slot %d=%s' % (i + 1, text.replace('\\', '\\\\'))
                for i, text in enumerate(expected_slots)]
        s.expect(written, want, 'the slots after the property dialog of ' + name)
    elif len(written) != len(slots):
        raise SoakFailure('the property dialog of %s wrote %r' % (name, written))


def about(s, rng, m):
    lines = s.run(['OnDialog Caption', 'OnDialog Close', 'About'])
    if len(lines) != 2 or not lines[0].startswith('caption "') or lines[1] != 'About -> returned':
        raise SoakFailure('the about box: the host printed %r' % lines)
