"""Steps of the project's actions on a document and an editor: BitraLoad and BitraSave of files
of random sizes, now and then of a sparse file that the editor reads from the file, BitraConfigure
with good and bad settings, BitraGetSettings, BitraRemove and BitraCreate, BitraUndo and
BitraRedo.
"""
import os
import re

import settings as appearance
from editor_model import PAGED_FILE_SIZE
from search_steps import near_page_boundary
from session import SoakFailure

SETTING_VARIABLES = ['[S%d]' % i for i in range(1, 10)]
# The chance that a load is of a sparse file just over PAGED_FILE_SIZE bytes.
SPARSE_LOADS = 0.1


def missing_editor(name):
    return 'There is no hex editor control attached to an object named %s.' % name


def file_size(rng):
    """Mostly small; now and then up to a few MiB, which emulation makes slow."""
    draw = rng.random()
    if draw < 0.1:
        return 0
    if draw < 0.75:
        return rng.randrange(1, 4096)
    if draw < 0.95:
        return rng.randrange(4096, 256 * 1024)
    if draw < 0.99:
        return rng.randrange(256 * 1024, 1024 * 1024)
    return rng.randrange(1024 * 1024, 4 * 1024 * 1024)


def check_settings(s, m):
    """BitraGetSettings gives back the settings the model expects."""
    lines = s.run([s.action('BitraGetSettings', m.name, *SETTING_VARIABLES)] +
                  ['Show %s' % v for v in SETTING_VARIABLES])
    got = [line.split('=', 1)[1] if '=' in line else line for line in lines[1:]]
    s.expect(lines[:1], ['BitraGetSettings -> True'], 'BitraGetSettings')
    if got != m.settings:
        raise SoakFailure('BitraGetSettings gave %r, expected %r' % (got, m.settings))


def load(s, rng, m):
    if rng.random() < 0.1:
        name = s.new_file('missing')
        message = re.escape('Cannot open %s.\\r\\n(' % name) + '.+' + re.escape('.)')
        lines = s.run(['SetVar "[LastError]" ""', s.action('BitraLoad', m.name, name),
                       'Show [LastError]'])
        if lines[:1] != ['BitraLoad -> False'] or len(lines) != 2 or \
                not re.fullmatch(re.escape('[LastError]=') + message, lines[1]):
            raise SoakFailure('BitraLoad of a missing file printed %r' % lines)
        m.own_read_only = True
        return
    name = s.new_file('in')
    if rng.random() < SPARSE_LOADS:
        data = write_sparse(s, rng, name)
    else:
        data = rng.randbytes(file_size(rng))
        s.write(name, data)
        s.note('%s holds %d bytes' % (name, len(data)))
    s.run_expecting([s.action('BitraLoad', m.name, name)], ['BitraLoad -> True'], 'BitraLoad')
    m.loaded(data, name)


def write_sparse(s, rng, name):
    """A sparse file of PAGED_FILE_SIZE bytes and a few more: zeros but for a few runs of random
    bytes at both ends, across page boundaries of the editor's reads and anywhere. Returns its
    bytes."""
    size = PAGED_FILE_SIZE + rng.randrange(4097)
    data = bytearray(size)
    runs = []
    with open(s.path(name), 'wb') as f:
        f.truncate(size)
        for i in range(rng.randrange(4, 9)):
            length = rng.randrange(2, 17)
            if i % 4 == 0:
                at = rng.randrange(64)
            elif i % 4 == 1:
                at = size - length - rng.randrange(64)
            elif i % 4 == 2:
                at = near_page_boundary(rng, size, length)
            else:
                at = rng.randrange(size - length + 1)
            run = rng.randbytes(length)
            f.seek(at)
            f.write(run)
            data[at:at + length] = run
            runs.append('%d at %d' % (length, at))
    s.note('%s: a sparse file of %d bytes, random bytes: %s' % (name, size, ', '.join(runs)))
    s.counts['sparse files loaded'] += 1
    return data


def save(s, m, name):
    """BitraSave; the file must hold the model's bytes, and saving over the editor's changed
    own file must keep the old one as NAME.bak. Returns False for a refused save."""
    if name == m.own_file and m.own_read_only:
        s.failing_action(s.action('BitraSave', m.name, name), 'BitraSave',
                         'Cannot save readonly file %s.' % name, 'BitraSave over a read-only file')
        return False
    over_own = name == m.own_file
    old = s.read(name) if over_own and _exists(s, name) else None
    old_backup = s.read(name + '.bak') if _exists(s, name + '.bak') else None
    modified = m.history.modified()
    s.run_expecting([s.action('BitraSave', m.name, name)], ['BitraSave -> True'], 'BitraSave')
    saved = s.read(name)
    if m.knows_bytes() and saved != m.data:
        raise SoakFailure('BitraSave wrote %s; the model holds %s' %
                          (describe(saved), describe(m.data)))
    backup = s.read(name + '.bak') if _exists(s, name + '.bak') else None
    if over_own and old is not None and modified is not None:
        expected = old if modified else old_backup
        if backup != expected:
            raise SoakFailure('after saving over %s (changed: %s) its backup holds %s, expected '
                              '%s' % (name, modified, describe(backup), describe(expected)))
    if not m.knows_bytes():
        m.resync(saved)
    m.saved(name)
    return True


def save_and_load(s, rng, m):
    """A save read back by BitraLoad gives the same bytes; a read-only document when the other
    editor holds the file open."""
    other = s.other(m)
    name = m.own_file if rng.random() < 0.3 else s.new_file('save')
    if other.attached and other.held == name:
        # The system refuses to replace a file that another holds open, as the other editor
        # holds its large file: the soak leaves that out.
        name = s.new_file('save')
    if not save(s, m, name):
        return
    if rng.random() < 0.6:
        reader = other if rng.random() < 0.4 and other.attached else m
        # The file another editor holds gives a read-only document; the reader's own hold does
        # not count.
        read_only = any(e.held == name for e in s.attached() if e is not reader)
        s.run_expecting([s.action('BitraLoad', reader.name, name)], ['BitraLoad -> True'],
                        'BitraLoad of a saved file')
        reader.loaded(s.read(name), name, read_only)
        s.counts['saves loaded back'] += 1
        save(s, reader, s.new_file('check'))


def configure(s, rng, m):
    if rng.random() < 0.6:
        texts, result = appearance.valid_configuration(rng)
        s.run_expecting([s.action('BitraConfigure', m.name, *texts)], ['BitraConfigure -> True'],
                        'BitraConfigure')
    else:
        texts, result, message = appearance.invalid_configuration(rng, m.settings)
        s.failing_action(s.action('BitraConfigure', m.name, *texts), 'BitraConfigure', message,
                         'BitraConfigure with a bad setting')
    # Applied before the settings, even when one of them fails.
    m.insert = True
    m.settings = result
    m.forget_caret()
    check_settings(s, m)


def history_action(s, rng, m):
    for _ in range(rng.randrange(1, 4)):
        name = 'BitraUndo' if rng.random() < 0.6 else 'BitraRedo'
        s.run_expecting([s.action(name, m.name)], ['%s -> True' % name], name)
        if name == 'BitraUndo':
            m.undo()
        else:
            m.redo()


def remove_and_create(s, rng, m):
    """The editor goes (and its copy off the clipboard), actions on it fail, and a new one
    comes; or BitraCreate replaces it at once."""
    if rng.random() < 0.1:
        s.failing_action(s.action('BitraCreate', 'Rect9', '16', '4', '-1', '[Pos9]'),
                         'BitraCreate', 'An object named Rect9 does not exist.',
                         'BitraCreate on a missing object')
    if rng.random() < 0.7:
        s.run_expecting([s.action('BitraRemove', m.name), 'Children %s' % m.name],
                        ['BitraRemove -> True', 'Children %s=0' % m.name], 'BitraRemove')
        removed(s, m)
        for _ in range(rng.randrange(3)):
            refused_without_editor(s, rng, m)
    create(s, rng, m)


def removed(s, m):
    """An editor that goes takes its own copy off the clipboard."""
    owned = s.clipboard.kind == 'own' and s.clipboard.owner == m.instance
    s.clipboard.editor_removed(m.instance)
    m.remove()
    if owned:
        s.run_expecting(['ClipboardFormats'], ['ClipboardFormats=0'],
                        'the clipboard after its editor went')


def create(s, rng, m):
    """BitraCreate, which first removes an editor attached to the object, clearing its position
    variable."""
    row = rng.choice([1, 4, 8, 16, 16, 32])
    column = rng.choice([1, 2, 4])
    gutter = rng.choice([-1, 0, 60])
    s.run_expecting([s.action('BitraCreate', m.name, str(row), str(column), str(gutter),
                              m.position_variable), 'Show %s' % m.position_variable],
                    ['BitraCreate -> True', '%s=' % m.position_variable], 'BitraCreate')
    if m.attached:
        removed(s, m)
    s.instances += 1
    m.create(s.instances, appearance.created(row, column, gutter))


def refused_without_editor(s, rng, m):
    name = rng.choice(['BitraLoad', 'BitraSave', 'BitraUndo', 'BitraRedo', 'BitraConfigure',
                       'BitraGetSettings', 'BitraRemove'])
    slots = {'BitraLoad': ['in.bin'], 'BitraSave': ['out.bin'],
             'BitraConfigure': ['16', '4', '-1', 'clRed', 'clRed', 'clRed', 'clRed',
                                'Courier New', '11'],
             'BitraGetSettings': SETTING_VARIABLES}.get(name, [])
    s.failing_action(s.action(name, m.name, *slots), name, missing_editor(m.name),
                     '%s without an editor' % name)


def describe(data):
    if data is None:
        return 'nothing'
    head = bytes(data[:24]).hex(' ')
    return '%d bytes: %s%s' % (len(data), head, ' ...' if len(data) > 24 else '')


def _exists(s, name):
    return os.path.exists(s.path(name))


def check_settings_step(s, rng, m):
    check_settings(s, m)
