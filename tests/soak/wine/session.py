"""The soak's shared state: the host, the two editors' models, the clipboard, the scratch
folder, and the record of recent steps that a failure prints.
"""
import collections
import os
import time

from clipboard import Clipboard
from editor_model import EditorModel
from host import quoted

STEP_TIMEOUT = 180
RECENT_STEPS = 30
# Longer than the system's double-click time (500 ms): a click that must place the caret may not
# follow the last press sooner, or it is the second click of a double click, which places nothing.
DOUBLE_CLICK_SECONDS = 0.6
PRESSES = ('Click ', 'ClickByte ', 'Drag ', 'DragHold ')
# The rectangles the editors fill: wide enough for the layouts the anchor uses.
OBJECTS = {'Rect1': (0, 0, 1000, 360), 'Rect2': (0, 370, 1000, 360)}


class SoakFailure(Exception):
    pass


class Session:
    def __init__(self, host, offers, workdir):
        self.host = host
        self.offers = offers
        self.workdir = workdir
        self.editors = {'Rect1': EditorModel('Rect1', '[Pos1]'),
                        'Rect2': EditorModel('Rect2', '[Pos2]')}
        self.clipboard = Clipboard()
        self.instances = 0
        self.files = 0
        self.recent = collections.deque(maxlen=RECENT_STEPS)
        self.current = None
        self.log = None
        self.last_press = 0.0
        # What the checks did: compared bytes now, undone to the base, read back unknown bytes.
        self.counts = collections.Counter()
        self.kinds = collections.Counter()

    # The record of steps.

    def begin(self, title):
        self.flush_log()
        self.current = [title]
        self.recent.append(self.current)

    def flush_log(self):
        """Writes the step just done to the log file, when there is one."""
        if self.log is not None and self.current is not None:
            self.log.write('\n'.join(self.current) + '\n')
            self.log.flush()

    def note(self, text):
        self.current.append('    # ' + text)

    # Talking to the host.

    def run(self, statements, timeout=STEP_TIMEOUT):
        """Runs statements, recording them and what they printed; returns the printed lines."""
        for statement in statements:
            self.current.append('    ' + statement)
        lines = self.host.run(statements, timeout)
        if any(statement.startswith(PRESSES) for statement in statements):
            self.last_press = time.monotonic()
        for line in lines:
            self.current.append('      > ' + line)
        # The dialog driver speaks only when an action found no control, or when it closed a
        # window that nobody asked for: an error box, or a dialog the step did not expect.
        for line in lines:
            if line.startswith('OnDialog'):
                raise SoakFailure('a window the step did not expect: ' + line)
        return lines

    def wait_out_double_click(self):
        """Lets the double-click time pass since the last press of the mouse button."""
        remaining = self.last_press + DOUBLE_CLICK_SECONDS - time.monotonic()
        if remaining > 0:
            time.sleep(remaining)

    def expect(self, lines, expected, what):
        if lines != expected:
            raise SoakFailure('%s: the host printed %r, expected %r' % (what, lines, expected))

    def run_expecting(self, statements, expected, what):
        self.expect(self.run(statements), expected, what)

    def action(self, name, *slots):
        return name + ''.join(' ' + quoted(slot) for slot in slots)

    def failing_action(self, statement, name, message, what):
        """An action that must return False and leave message in [LastError]."""
        lines = self.run(['SetVar "[LastError]" ""', statement, 'Show [LastError]'])
        expected_message = '[LastError]=' + message.replace('\r\n', '\\r\\n')
        self.expect(lines, ['%s -> False' % name, expected_message], what)

    # Files in the scratch folder.

    def new_file(self, prefix):
        self.files += 1
        return '%s-%d.bin' % (prefix, self.files)

    def path(self, name):
        return os.path.join(self.workdir, name)

    def read(self, name):
        with open(self.path(name), 'rb') as f:
            return f.read()

    def write(self, name, data):
        with open(self.path(name), 'wb') as f:
            f.write(data)

    def prune_files(self):
        """Deletes the scratch files no editor may still need: its own file and its backup."""
        keep = set()
        for model in self.editors.values():
            keep.add(model.own_file)
            keep.add(model.own_file + '.bak')
        for name in os.listdir(self.workdir):
            if name not in keep and name.endswith(('.bin', '.bak')):
                os.remove(self.path(name))

    def attached(self):
        return [m for m in self.editors.values() if m.attached]

    def other(self, model):
        return self.editors['Rect2' if model.name == 'Rect1' else 'Rect1']
