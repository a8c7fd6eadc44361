"""An independent model of one attached editor: its bytes, its history, and, where the model
can follow it, its caret, selection and mode. Where a step's effect is not determined the model
forgets (None) and the driver resynchronises it from a save.
"""
import caret as c
from history import History

# The selection is not known.
UNKNOWN = 'unknown'
HEX_DIGITS = '0123456789abcdefABCDEF'
# From this size (TCustomQzHexEditor::kPagedFileSize) the editor does not read a file into
# memory: it reads it through pieces from the file, which it holds open until another document
# replaces it.
PAGED_FILE_SIZE = 64 * 1024 * 1024
# More than any file the soak writes in full: a document that may be larger holds a sparse
# file's megabytes, and the steps select at most LARGE_SELECTION bytes of it, more than the 1 MiB
# above which an undo step of a file's bytes keeps pieces.
LARGE_DATA = 4 * 1024 * 1024
LARGE_SELECTION = 2 * 1024 * 1024


def typed_byte(char):
    """The byte a character typed in the character pane stores: its Windows-1252 code."""
    return char.encode('cp1252')[0]


class EditorModel:
    def __init__(self, name, position_variable):
        self.name = name
        self.position_variable = position_variable
        self.attached = False
        self.instance = 0
        self.insert = True
        self.hex_text = False
        self.settings = None
        self.own_file = 'Untitled'
        self.own_read_only = True
        # The file the editor reads its bytes from and holds open, or None.
        self.held = None
        self.reset(b'')

    def reset(self, data):
        self.data = bytearray(data)
        self.size_limit = len(data)
        self.base = bytes(data)
        self.history = History()
        self.caret = (0, c.HEX, 0)
        self.selection = None
        self.pending_checks = 0

    def create(self, instance, settings):
        """A new editor: empty, insert mode, no file of its own."""
        self.attached = True
        self.instance = instance
        self.reset(b'')
        self.insert = True
        self.hex_text = False
        self.settings = settings
        self.own_file = 'Untitled'
        self.own_read_only = True
        self.held = None

    def remove(self):
        self.attached = False
        self.held = None

    def loaded(self, data, name, read_only=False):
        """BitraLoad: the caret on the first hex digit, nothing selected, no history. A file that
        someone holds open, as an editor holds a large file, gives a read-only document."""
        self.reset(data)
        self.own_file = name
        self.own_read_only = read_only
        self.held = name if len(data) >= PAGED_FILE_SIZE else None

    def saved(self, name):
        """BitraSave; an editor that reads a file reads the saved one from then on."""
        if self.held is not None:
            self.held = name
        self.base = bytes(self.data) if self.data is not None else None
        self.history.clear()
        self.own_file = name
        self.own_read_only = False

    def resync(self, data):
        """The bytes read back from a save; the history is empty after it."""
        self.data = bytearray(data)
        self.size_limit = len(data)
        self.base = bytes(data)
        self.history.clear()

    def knows_bytes(self):
        return self.data is not None

    def knows_caret(self):
        return (self.caret is not None and self.selection != UNKNOWN and
                self.insert is not None and self.data is not None)

    def forget_caret(self):
        self.caret = None
        self.selection = UNKNOWN

    def forget_bytes(self, steps=1, growth=1):
        """Steps changed the bytes, or may have, in a way the model does not follow; each may be
        a step of the history, destroying at most the bytes there are, and adding at most growth
        bytes."""
        for _ in range(steps):
            self.history.record_unseen(self.size_limit)
            self.size_limit += growth
        self.data = None
        self.forget_caret()

    def size(self):
        return len(self.data)

    def large(self):
        """Whether the document may hold more than LARGE_DATA bytes."""
        return self.size_limit > LARGE_DATA

    def bytes_per_row(self):
        return int(self.settings[0]) if self.settings else None

    # Changes, each one step of the history.

    def change(self, offset, value):
        """A byte changed in place; no step when it keeps its value."""
        if self.data[offset] == value:
            return
        self.history.record(offset, self.data[offset:offset + 1], bytes([value]))
        self.data[offset] = value

    def insert_bytes(self, offset, payload):
        self.history.record(offset, b'', payload)
        self.data[offset:offset] = payload
        # The most the data may have held since its base, for the history's bound.
        self.size_limit = max(self.size_limit, len(self.data))

    def replace(self, start, end, payload):
        """Bytes start..end (inclusive) replaced by payload."""
        self.history.record(start, self.data[start:end + 1], payload)
        self.data[start:end + 1] = payload
        self.size_limit = max(self.size_limit, len(self.data))

    def remove_range(self, start, end):
        self.history.record(start, self.data[start:end + 1], b'')
        del self.data[start:end + 1]

    def undo(self):
        self.data = self.history.undo(self.data)
        self.forget_caret()
        self.insert = None

    def redo(self):
        self.data = self.history.redo(self.data)
        self.forget_caret()
        self.insert = None

    # Typing.

    def type_text(self, text):
        for typed, char in enumerate(text):
            if not self.knows_caret():
                # Each character left may be a step of its own.
                self.forget_bytes(len(text) - typed)
                return
            self.type_char(char)

    def type_char(self, char):
        if typed_byte(char) < 0x20:
            return
        offset = self.caret[0]
        if offset >= self.size() and not self.insert:
            return
        if self.caret[1] == c.CHAR:
            self.type_character(typed_byte(char))
        elif char in HEX_DIGITS:
            self.type_digit(int(char, 16))

    def type_character(self, value):
        offset = self.caret[0]
        if not self.insert:
            self.selection = None
            self.change(offset, value)
        elif self.selection:
            start, end = self.selection
            self.replace(start, end, bytes([value]))
            offset = start
        else:
            self.insert_bytes(offset, bytes([value]))
        self.selection = None
        self.caret = c.right((offset, c.CHAR, 0), self.size(), self.insert)

    def type_digit(self, digit):
        """The first digit of a byte inserts it in insert mode, the second completes it; in
        overwrite mode a digit replaces its nibble."""
        offset, _, second = self.caret
        if not self.insert:
            self.selection = None
            old = self.data[offset]
            self.change(offset, (old & 0xF0) | digit if second else (old & 0x0F) | digit << 4)
            self.caret = c.right(self.caret, self.size(), False)
        elif self.selection:
            start, end = self.selection
            self.replace(start, end, bytes([digit << 4]))
            self.selection = None
            self.caret = (start, c.HEX, 1)
        elif second:
            self.change(offset, (self.data[offset] & 0xF0) | digit)
            self.caret = c.right(self.caret, self.size(), True)
        else:
            self.insert_bytes(offset, bytes([digit << 4]))
            self.caret = (offset, c.HEX, 1)

    # Keys that edit.

    def backspace(self):
        """Insert mode: the selection, or the byte before the caret. Overwrite mode: as Left."""
        if not self.insert:
            self.move(c.left(self.caret, self.size(), False), cancels=True)
            return
        if self.selection:
            self.delete_selection()
            return
        offset, pane, _ = self.caret
        if offset == 0:
            return
        self.remove_range(offset - 1, offset - 1)
        self.caret = (offset - 1, pane, 0)

    def delete(self, mods):
        """Insert mode: the selection, or the byte at the caret (at the end, the last byte).
        Ctrl+Delete deletes the selection (or that byte) in either mode; Delete in overwrite mode
        deletes nothing, and without modifiers clears the selection."""
        if mods == 'ctrl' or (self.selection and self.insert):
            self.delete_selection()
            return
        if not self.insert:
            if mods == '':
                self.selection = None
            return
        size = self.size()
        if size == 0:
            return
        offset = min(self.caret[0], size - 1)
        self.remove_range(offset, offset)
        self.caret = c.after_removal(self.caret, self.size(), True)

    def delete_selection(self):
        """The selection, or without one the byte at the caret, goes; the caret stays on the
        cell the removal was made from, or the nearest one left."""
        size = self.size()
        if self.selection:
            start, end = self.selection
            origin = (start, self.caret[1], 0) if self.caret else None
        else:
            if size == 0:
                return
            start = end = min(self.caret[0], size - 1)
            origin = self.caret
        self.remove_range(start, end)
        self.selection = None
        self.caret = c.after_removal(origin, self.size(), self.insert) if origin else None

    def select_all(self):
        size = self.size()
        if size == 0:
            return
        if self.caret is not None and self.insert is not None:
            self.caret = (c.last_position(size, self.insert), self.caret[1], 0)
        else:
            self.caret = None
        self.selection = (0, size - 1)

    def selected_bytes(self):
        """What Ctrl+C copies: None for nothing, UNKNOWN when the model cannot tell."""
        if self.data is None or self.selection == UNKNOWN:
            return UNKNOWN
        if not self.selection:
            return None
        start, end = self.selection
        return bytes(self.data[start:end + 1])

    def paste(self, payload):
        """Ctrl+V: payload replaces the selection, or goes in at the caret, and stays selected
        with the caret on its last byte."""
        if not payload:
            return
        if self.selection:
            start, end = self.selection
            self.replace(start, end, payload)
        else:
            start = self.caret[0]
            self.insert_bytes(start, payload)
        last = start + len(payload) - 1
        self.caret = (last, self.caret[1], 0) if self.caret else None
        self.selection = (start, last)

    def can_paste_exactly(self):
        """Whether the model knows where a paste goes: the selection, or the caret."""
        if self.data is None or self.selection == UNKNOWN:
            return False
        return bool(self.selection) or (self.caret is not None and self.insert is not None)

    # Moves.

    def move(self, target, cancels):
        """The caret to target; a move without Shift clears the selection."""
        if target != self.caret or (cancels and not self.insert):
            self.selection = None
        elif self.selection:
            self.selection = UNKNOWN
        self.caret = target

    def switch_mode(self):
        if self.insert is None:
            return
        self.insert = not self.insert
        size = self.size() if self.data is not None else None
        if self.caret is None or size is None:
            return
        if not self.insert and size > 0 and self.caret[0] >= size:
            self.caret = (size - 1, self.caret[1], 0)
            self.selection = None
