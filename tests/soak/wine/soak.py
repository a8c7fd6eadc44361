#!/usr/bin/env python3
"""A seeded random soak of the real BitraEdit.nbp through bitrahost.exe under Wine, with real
input: typing, keys, the mouse, the wheel, the clipboard (also another program's text), the
actions and their property dialogs, drawn at random step after step and checked against a model.

  soak.py --build DIR --seconds S [--seed SEED]
  soak.py --build DIR --replay SEED [--steps N]

The steps depend on the seed alone: a failure prints the command that plays them again. After
every step the host must answer and show no window the step did not ask for; the bytes are
compared through BitraSave wherever the model knows them, and undoing everything must give the
bytes last loaded.
"""
import argparse
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

import checkpoints
import document_steps
import editing_steps
import outside_steps
import search_steps
from clipboard import Offers
from host import Host, HostGone
from session import OBJECTS, Session, SoakFailure

# Each kind of step and its weight.
STEPS = [
    (editing_steps.type_hex, 12),
    (editing_steps.type_characters, 7),
    (editing_steps.navigate, 11),
    (editing_steps.edit_keys, 8),
    (editing_steps.bookmark, 3),
    (editing_steps.clipboard_keys, 5),
    (editing_steps.paste_across, 6),
    (editing_steps.paste_here, 3),
    (editing_steps.undo_redo_keys, 5),
    (document_steps.history_action, 5),
    (editing_steps.mouse, 7),
    (editing_steps.wheel, 4),
    (document_steps.configure, 3),
    (document_steps.check_settings_step, 1),
    (document_steps.load, 4),
    (document_steps.save_and_load, 3),
    (document_steps.remove_and_create, 2),
    (outside_steps.property_dialog, 3),
    (outside_steps.about, 1),
    (outside_steps.offer_text, 3),
    (search_steps.search, 4),
    (checkpoints.checkpoint, 6),
]
# An editor with this many steps since its last check is checked.
STEPS_BETWEEN_CHECKS = 12
# A replay without a step count plays this many.
REPLAY_STEPS = 1000
REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..', '..'))


def step_list(seed):
    """The steps of a seed: each a kind and the seed of its own draws, whatever the state."""
    rng = random.Random(seed)
    kinds = [kind for kind, _ in STEPS]
    weights = [weight for _, weight in STEPS]
    index = 0
    while True:
        yield index, rng.choices(kinds, weights)[0], rng.getrandbits(64)
        index += 1


def display(build):
    """The X display of the Wine session that runs the host (started when none runs)."""
    script = ('source "%s/cmake/wine-env.sh"; wine_use_session "$(pe_arch "$1")" >&2; '
              'echo "$DISPLAY"' % REPO)
    return subprocess.run(['bash', '-c', script, 'display', os.path.join(build, 'bitrahost.exe')],
                          check=True, stdout=subprocess.PIPE, text=True).stdout.strip()


def start(s):
    """Two rectangles with an editor each; an about box first, so that from now on a window
    nobody asked for is closed after five seconds and reported; and a clipboard the model
    knows."""
    statements = ['Object %s %d %d %d %d' % ((name,) + box) for name, box in OBJECTS.items()]
    s.begin('start')
    s.run_expecting(statements, [], 'Object')
    outside_steps.about(s, None, None)
    outside_steps.take_clipboard_at_start(s)
    for model in s.editors.values():
        document_steps.create(s, random.Random(0), model)


def run_step(s, index, kind, step_seed):
    rng = random.Random(step_seed)
    target = s.editors['Rect1' if rng.random() < 0.7 else 'Rect2']
    s.begin('step %d: %s on %s (step seed %d)' % (index, kind.__name__, target.name, step_seed))
    s.kinds[kind.__name__] += 1
    if not target.attached:
        document_steps.create(s, rng, target)
    kind(s, rng, target)
    for model in s.attached():
        model.pending_checks += 1
        if not model.knows_bytes() or model.pending_checks >= STEPS_BETWEEN_CHECKS:
            checkpoints.checkpoint(s, rng, model)
    s.offers.reap()
    s.prune_files()


def finish(s):
    """Every editor checked a last time; the host ends cleanly."""
    s.begin('finish')
    rng = random.Random(1)
    for model in s.attached():
        checkpoints.checkpoint(s, rng, model)


def report(seed, index, why, s):
    print('soak: FAILED at step %d of seed %d: %s' % (index, seed, why), file=sys.stderr)
    print('soak: the last steps, with what the host printed:', file=sys.stderr)
    for record in s.recent:
        for line in record:
            print('  ' + line, file=sys.stderr)
    print('soak: again: scripts/soak.sh --replay %d %d' % (seed, index + 1), file=sys.stderr)


def stop_after_failure(host, offers, workdir):
    host.stop()
    offers.stop()
    print('soak: the scratch folder is kept: %s' % workdir, file=sys.stderr)
    return 1


def soak(build, seed, seconds, steps, log):
    workdir = tempfile.mkdtemp(prefix='bitra-soak-')
    offers = Offers(display(build))
    host = Host(REPO, build, workdir)
    s = Session(host, offers, workdir)
    s.log = log
    began = time.monotonic()
    index = -1
    try:
        start(s)
        for index, kind, step_seed in step_list(seed):
            if steps is not None and index >= steps:
                break
            if seconds is not None and time.monotonic() - began >= seconds:
                break
            run_step(s, index, kind, step_seed)
        finish(s)
        status = host.stop()
        if status != 0:
            raise SoakFailure('the host ended with status %s%s' % (
                status, ': ' + ' | '.join(host.errors[-5:]) if host.errors else ''))
    except (SoakFailure, HostGone) as failure:
        s.flush_log()
        report(seed, index, failure, s)
        return stop_after_failure(host, offers, workdir)
    except Exception:
        s.flush_log()
        report(seed, index, 'the driver failed:\n' + traceback.format_exc(), s)
        return stop_after_failure(host, offers, workdir)
    s.flush_log()
    offers.stop()
    shutil.rmtree(workdir, ignore_errors=True)
    minutes = (time.monotonic() - began) / 60
    print('soak: seed %d: %d steps in %.1f minutes, no failure' % (seed, index, minutes))
    print('soak: checks: %s' % ', '.join('%s %d' % item for item in sorted(s.counts.items())))
    print('soak: steps: %s' % ', '.join('%s %d' % item for item in sorted(s.kinds.items())))
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--build', required=True, help='the folder of bitrahost.exe')
    parser.add_argument('--seconds', type=float)
    parser.add_argument('--seed', type=int)
    parser.add_argument('--replay', type=int, metavar='SEED')
    parser.add_argument('--steps', type=int)
    parser.add_argument('--log', type=argparse.FileType('w'),
                        help='a file that receives every step and what the host printed')
    args = parser.parse_args()
    if args.replay is not None:
        seed, seconds = args.replay, None
        args.steps = args.steps if args.steps is not None else REPLAY_STEPS
    else:
        seed = args.seed if args.seed is not None else random.SystemRandom().getrandbits(32)
        seconds = args.seconds if args.seconds is not None else 60
    print('soak: seed %d' % seed, flush=True)
    return soak(os.path.abspath(args.build), seed, seconds, args.steps, args.log)


if __name__ == '__main__':
    sys.exit(main())
