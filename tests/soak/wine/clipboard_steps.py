"""The clipboard keys: Ctrl+C and Ctrl+X, and Ctrl+V with the "Select Data Format" dialog where
plain text from outside offers several formats.
"""
from clipboard import OWN_FORMAT
from editor_model import UNKNOWN
from session import SoakFailure

# More than any paste of the soak's data may add.
UNKNOWN_PASTE = 16 * 1024 * 1024

def copy(s, m, cut):
    """Ctrl+C or Ctrl+X: the selection goes to the clipboard (and for Ctrl+X out of the data);
    without a selection nothing happens."""
    keys_text = 'ctrl+x' if cut else 'ctrl+c'
    s.run_expecting(['Key %s %s' % (m.name, keys_text)], [], keys_text)
    payload = m.selected_bytes()
    if payload is None:
        return
    if payload is UNKNOWN:
        # Copied or not: the host's list of formats tells later.
        s.clipboard.uncertain = True
        s.clipboard.owner = None
        if cut:
            m.forget_bytes(growth=0)
        return
    s.clipboard.copied(payload, m.instance)
    if cut:
        m.delete_selection()


def probe(s):
    """Learns what the clipboard holds from the host's list of its formats."""
    lines = s.run(['ClipboardFormats'])
    offered = lines[1:]
    if any(line.strip().startswith(OWN_FORMAT) for line in offered):
        s.clipboard.copied(UNKNOWN, s.clipboard.owner)
    elif any('CF_UNICODETEXT' in line for line in offered):
        s.clipboard.kind = 'text'
        s.clipboard.data = s.clipboard.offer
    elif any('"Rich Text Format"' in line for line in offered):
        s.clipboard.kind = 'rtf'
        s.clipboard.data = s.clipboard.offer
    elif lines[:1] == ['ClipboardFormats=0']:
        s.clipboard.kind = 'empty'
        s.clipboard.data = None
    else:
        raise SoakFailure('the clipboard holds none of the formats the soak puts there: %r'
                          % lines)
    s.clipboard.uncertain = False


def paste(s, rng, m):
    """Ctrl+V; plain text from outside opens the format dialog, answered as a user would."""
    if s.clipboard.uncertain:
        probe(s)
    statements = []
    expected = []
    choice = None
    hex_text = m.hex_text
    if s.clipboard.opens_dialog():
        expected.append('caption "Select Data Format"')
        statements += ['OnDialog Caption']
        choice = rng.choice(['Text', 'Text', 'Unicode Text'])
        statements.append('OnDialog Choose FormatList "%s"' % choice)
        if choice == 'Text' and rng.random() < 0.4:
            statements.append('OnDialog Press "Hex Text"')
            hex_text = not hex_text
        if rng.random() < 0.15:
            statements.append('OnDialog Press Cancel')
            choice = None
        else:
            statements.append('OnDialog Press OK')
    statements.append('Key %s ctrl+v' % m.name)
    s.run_expecting(statements, expected, 'Ctrl+V')
    if choice == 'Text':
        m.hex_text = hex_text
    payload = s.clipboard.pasted(choice, m.hex_text)
    if payload == b'':
        return
    if payload is None or not m.can_paste_exactly():
        m.forget_bytes(growth=len(payload) if payload is not None else UNKNOWN_PASTE)
        return
    m.paste(payload)
