"""Checks of an editor's bytes through BitraSave, which also empties its history: either the
bytes now against the model, or, after undoing every step, the bytes last loaded or saved.
"""
from document_steps import save


def checkpoint(s, rng, m):
    """Compares and resynchronises the model; an editor whose bytes the model lost is undone to
    its base where the history surely reaches it, and otherwise read back as it is."""
    if not m.attached:
        return
    history = m.history
    undo = history.reaches_base() and history.steps_bound() > 0 and \
        (not m.knows_bytes() or rng.random() < 0.5)
    if undo:
        count = history.steps_bound() + 2
        s.note('undo everything: %d steps at most, then compare with the base' % count)
        s.run_expecting([s.action('BitraUndo', m.name)] * count, ['BitraUndo -> True'] * count,
                        'undoing everything')
        m.data = bytearray(m.base)
        s.counts['undone to the base'] += 1
    elif not m.knows_bytes():
        s.note('the model lost the bytes and the history may not reach its base: read back')
        s.counts['read back'] += 1
    else:
        s.counts['bytes compared'] += 1
    save(s, m, s.new_file('check'))
    if undo:
        m.forget_caret()
        m.insert = None
    m.pending_checks = 0
