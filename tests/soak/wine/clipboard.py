"""The clipboard as the editors and an outside program leave it (docs/editor.md, "The
clipboard"), and the outside program itself: xclip offering text on the Wine session's X display.
"""
import subprocess

from editor_model import UNKNOWN

OWN_FORMAT = '"TQzHexeditor Clipboard Format"'


def hex_text_bytes(text):
    """The bytes that hex text spells: other characters skipped, an unpaired last digit dropped."""
    digits = [ch for ch in text.decode('latin-1') if ch in '0123456789abcdefABCDEF']
    return bytes(int(digits[i] + digits[i + 1], 16) for i in range(0, len(digits) - 1, 2))


class Clipboard:
    def __init__(self):
        self.kind = 'empty'
        self.data = None
        self.owner = None
        # The last copy may or may not have happened: the host's list of formats decides.
        self.uncertain = False
        # What the outside program offered last.
        self.offer = None

    def copied(self, payload, owner):
        """An editor's Ctrl+C or Ctrl+X: its own format with the selected bytes (None when the
        model does not know them)."""
        self.kind = 'own'
        self.data = None if payload is UNKNOWN else payload
        self.owner = owner

    def offered(self, kind, text):
        """An outside program owns the clipboard: 'text' (text, Unicode text, OEM text, locale)
        or 'rtf' (rich text only)."""
        self.kind = kind
        self.data = text
        self.owner = None

    def editor_removed(self, instance):
        """An editor that goes takes its copy off the clipboard."""
        if self.kind != 'own':
            return
        if self.owner is None:
            self.uncertain = True
        elif self.owner == instance:
            self.kind = 'empty'
            self.data = None

    def opens_dialog(self):
        """Plain text comes in several accepted formats: Ctrl+V asks which one."""
        return self.kind == 'text'

    def pasted(self, choice, hex_text):
        """The bytes Ctrl+V inserts: b'' for none, None when the model cannot tell. choice is
        the format picked in the dialog (None for Cancel), hex_text the editor's Hex Text state
        after it."""
        if self.kind == 'empty':
            return b''
        if self.kind == 'own':
            return self.data
        if self.kind == 'rtf':
            return self.data
        if choice is None:
            return b''
        text = self.data.decode('utf-8')
        if choice == 'Unicode Text':
            return text.encode('utf-16-le')
        raw = text.encode('cp1252')
        return hex_text_bytes(raw) if hex_text else raw


class Offers:
    """xclip processes that own the X clipboard, each until another program takes it."""

    def __init__(self, display):
        self.display = display
        self.processes = []

    def offer(self, payload, target):
        self.reap()
        command = ['xclip', '-quiet', '-i', '-selection', 'clipboard']
        if target:
            command += ['-t', target]
        process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL,
                                   env={'DISPLAY': self.display, 'PATH': '/usr/bin:/bin'})
        process.stdin.write(payload)
        process.stdin.close()
        self.processes.append(process)

    def reap(self):
        self.processes = [p for p in self.processes if p.poll() is None]

    def stop(self):
        for process in self.processes:
            if process.poll() is None:
                process.terminate()
                process.wait()
        self.processes = []
