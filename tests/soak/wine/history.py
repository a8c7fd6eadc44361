"""The undo history as docs/editor.md describes it, kept beside an editor's bytes.

Each step keeps the bytes from before it. Undo takes the newest step back; Redo makes again only
the step undone last, and a new step ends the chance to redo. Loading and saving empty the
history. The history holds about 1 MiB: a step costs its header and the bytes it destroyed, and
the oldest steps go when a new one finds the history over that size, so after that "undo
everything" no longer reaches the bytes last loaded.
"""

HISTORY_LIMIT = 1048576
# A record's fixed part (header, trailer, a selection's block): an upper bound.
STEP_OVERHEAD = 23 + 4 + 12


class History:
    def __init__(self):
        self.clear()

    def clear(self):
        # The bytes before each step, oldest first, while the model follows every step.
        self.before = []
        # An upper bound of each step's cost, for every step that may be in the history.
        self.costs = []
        self.redo_bytes = None
        self.redo_cost = 0
        # False once a step may or may not have been recorded, or undone, unseen by the model.
        self.exact = True
        # True once the oldest steps may have been dropped.
        self.dropped = False

    def _add(self, cost):
        if sum(self.costs) > HISTORY_LIMIT:
            self.dropped = True
        self.costs.append(cost)

    def record(self, before, destroyed):
        """A step the model saw: before is the bytes before it, destroyed how many it removed."""
        self._add(STEP_OVERHEAD + max(1, destroyed))
        self.before.append(bytes(before))
        self.redo_bytes = None

    def record_unseen(self, destroyed_bound):
        """A step that may have been recorded, with unknown effect."""
        self._add(STEP_OVERHEAD + max(1, destroyed_bound))
        self.exact = False

    def undo(self, now):
        """The bytes after an undo of now, or None when the model cannot tell."""
        if not self.exact or self.dropped:
            self.exact = False
            return None
        if not self.before:
            return now
        self.redo_cost = self.costs.pop()
        self.redo_bytes = bytes(now)
        return self.before.pop()

    def redo(self, now):
        if not self.exact or self.dropped:
            # The step undone last may come back: a step more, of unknown cost.
            self.record_unseen(HISTORY_LIMIT)
            return None
        if self.redo_bytes is None:
            return now
        after = self.redo_bytes
        self.before.append(bytes(now))
        self.costs.append(self.redo_cost)
        self.redo_bytes = None
        return after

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
        return len(self.before) > 0
