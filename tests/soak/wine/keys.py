"""What a key does to an editor's model (docs/editor.md, "Keys"), apart from the clipboard
keys, which the steps handle with the clipboard. Keys are written as the host's Key statement
takes them: "ctrl+shift+End".
"""
import caret as c

MOVES = {
    ('', 'Left'): lambda m: c.left(m.caret, m.size(), m.insert),
    ('', 'Right'): lambda m: c.right(m.caret, m.size(), m.insert),
    ('', 'Up'): lambda m: c.up(m.caret, m.bytes_per_row()),
    ('', 'Down'): lambda m: c.down(m.caret, m.size(), m.insert, m.bytes_per_row()),
    ('', 'Home'): lambda m: c.home(m.caret, m.bytes_per_row()),
    ('', 'End'): lambda m: c.end(m.caret, m.size(), m.insert, m.bytes_per_row()),
    ('ctrl', 'Home'): lambda m: c.data_start(m.caret),
    ('ctrl', 'End'): lambda m: c.data_end(m.caret, m.size(), m.insert),
    ('', 'Tab'): lambda m: c.other_pane(m.caret),
    ('ctrl', 't'): lambda m: c.other_pane(m.caret),
    ('ctrl', 'Up'): lambda m: m.caret,
    ('ctrl', 'Down'): lambda m: m.caret,
}
# Keys that neither move nor edit; without modifiers in overwrite mode they clear the selection.
INERT = {'Enter', 'Escape'}


def split(keys):
    parts = keys.split('+')
    return '+'.join(parts[:-1]), parts[-1]


def press(model, keys):
    mods, key = split(keys)
    if key == 'Insert':
        model.switch_mode()
    elif key == 'Back':
        backspace(model, mods)
    elif key == 'Delete':
        if mods in ('', 'shift', 'ctrl') and model.knows_caret():
            model.delete(mods)
        else:
            model.forget_bytes()
    elif key.isdigit() and mods == 'ctrl+shift':
        pass  # a bookmark set or cleared where the caret stands
    elif keys == 'ctrl+z':
        model.undo()
    elif keys == 'ctrl+shift+z':
        model.redo()
    elif keys == 'ctrl+a':
        if model.knows_bytes():
            model.select_all()
        else:
            model.forget_caret()
    else:
        move(model, mods, key)


def backspace(model, mods):
    if mods == '' and model.knows_caret():
        model.backspace()
    elif model.insert is False and 'ctrl' not in mods:
        model.forget_caret()  # Shift+Backspace in overwrite mode: Shift+Left, a selection
    else:
        model.forget_bytes()


def move(model, mods, key):
    if not model.knows_caret() or model.bytes_per_row() is None:
        model.forget_caret()
        return
    if key in INERT and mods == '':
        if not model.insert:
            model.selection = None
        return
    rule = MOVES.get((mods, key))
    if rule is None:
        model.forget_caret()
        return
    model.move(rule(model), cancels=mods == '')
