"""The undo history as docs/editor.md describes it, kept beside an editor's bytes.

Each step keeps where it changed the bytes, the bytes it removed there and those it put in their
place, so that a document of 64 MiB costs the model no more per step than a small one. Undo takes
the newest step back; Redo makes again only the step undone last, and a new step ends the chance
to redo. Loading and saving empty the history. The history holds about 1 MiB: a step costs its
header and the bytes it destroyed, and the oldest steps go when a new one finds the history over
that size, so after that "undo everything" no longer reaches the bytes last loaded.
"""

HISTORY_LIMIT = 1048576
# A record's fixed part (header, trailer, a selection's block): an upper bound.
STEP_OVERHEAD = 23 + 4 + 12


class History:
    def __init__(self):
        self.clear()

    def clear(self):
        # The steps, oldest first, while the model follows every step: (offset, removed, inserted).
        self.steps = []
        # An upper bound of each step's cost, for every step that may be in the history.
        self.costs = []
        self.redo_step = None
        self.redo_cost = 0
        # False once a step may or may not have been recorded, or undone, unseen by the model.
        self.exact = True
        # True once the oldest steps may have been dropped.
        self.dropped = False

    def _add(self, cost):
        if sum(self.costs) > HISTORY_LIMIT:
            self.dropped = True
        self.costs.append(cost)

    def record(self, offset, removed, inserted):
        """A step the model saw: at offset, the bytes removed gave way to the bytes inserted. An
        editor that reads a large file keeps a step of more than 1 MiB as pieces of the file, at
        a smaller cost: the bound stays an upper bound."""
        self._add(STEP_OVERHEAD + max(1, len(removed)))
        self.steps.append((offset, bytes(removed), bytes(inserted)))
        self.redo_step = None

    def record_unseen(self, destroyed_bound):
        """A step that may have been recorded, with unknown effect."""
        self._add(STEP_OVERHEAD + max(1, destroyed_bound))
        self.exact = False

    def undo(self, now):
        """The bytes after an undo of now (a bytearray, changed in place), or None when the model
        cannot tell."""
        if not self.exact or self.dropped:
            self.exact = False
            return None
        if not self.steps:
            return now
        self.redo_cost = self.costs.pop()
        self.redo_step = self.steps.pop()
        offset, removed, inserted = self.redo_step
        now[offset:offset + len(inserted)] = removed
        return now

    def redo(self, now):
        if not self.exact or self.dropped:
            # The step undone last may come back: a step more, of unknown cost.
            self.record_unseen(HISTORY_LIMIT)
            return None
        if self.redo_step is None:
            return now
        offset, removed, inserted = self.redo_step
        now[offset:offset + len(removed)] = inserted
        self.steps.append(self.redo_step)
        self.costs.append(self.redo_cost)
        self.redo_step = None
        return now

    def steps_bound(self):
        """At most this many steps are in the history."""
        return len(self.costs)

    def reaches_base(self):
        """Undoing every step surely gives the bytes last loaded or saved."""
        return not self.dropped and sum(self.costs) <= HISTORY_LIMIT

    def modified(self):
        """Whether the editor counts as changed since its load or save; None when not known."""
        if not self.exact or self.dropped:
            return None
        return len(self.steps) > 0
