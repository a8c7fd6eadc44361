# After the one round of leak.nbs: its saved files hold what the typing and the clipboard made;
# then the "#repeat" blocks play again in one host process, BITRA_LEAK_CYCLES editor blocks (5 by
# default) with BITRA_LEAK_DIALOG_ROUNDS dialog blocks (5) spread evenly among them, each block's
# output as in the one round, and each count after every later block within its margin of the
# count the first cycle (an editor block and a dialog block) left.
set -euo pipefail
cycles=${BITRA_LEAK_CYCLES:-5}
rounds=${BITRA_LEAK_DIALOG_ROUNDS:-5}
[ "$rounds" -ge 1 ] && [ $((cycles % rounds)) -eq 0 ] || {
    echo "BITRA_LEAK_CYCLES ($cycles) must be a multiple of BITRA_LEAK_DIALOG_ROUNDS ($rounds)" >&2
    exit 1
}

# Byte 0x41 typed at offset 3 in insert mode, then "xyz" in the character pane, the "z" undone;
# then the 0x41 copied and pasted at the end.
{ head -c 3 big.bin; printf 'Axy'; tail -c +4 big.bin; } >expected.bin
cmp expected.bin saved.bin
{ cat expected.bin; printf 'A'; } >expected.bin.pasted
cmp expected.bin.pasted pasted.bin

# The script's blocks: the lines before the first "#" marker line, then one file per block.
awk '/^#repeat /{block = $2; next} /^#once$/{block = "once"; next}
    {print > (block == "" ? "prelude.part" : block ".part")}' script.nbs
{
    cat prelude.part
    for cycle in $(seq "$cycles"); do
        cat editor.part
        if [ $(((cycle - 1) % (cycles / rounds))) -eq 0 ]; then cat dialogs.part; fi
    done
} >repeated.nbs

start=$SECONDS
set +e
"$BITRA_HOST_TESTS/../../cmake/wine-run.sh" "$BITRA_HOST_EXE" repeated.nbs >repeated.txt 2>repeated.err
status=$?
set -e
seconds=$((SECONDS - start))
[ "$status" -eq 0 ] && [ ! -s repeated.err ] || {
    echo "the repeated script ended with $status:" >&2
    cat repeated.err >&2
    exit 1
}

python3 - "$cycles" "$rounds" "$seconds" <<'EOF'
import re
import sys

cycles, rounds, seconds = (int(a) for a in sys.argv[1:])
# The counts come back exactly on this Wine (1,000 cycles measured); the margins leave room for a
# cache of the system's own that settles late. One object more each cycle passes them within the
# test command's five cycles, one loaded file (1 MiB) a cycle at once.
MARGINS = {"gdi": 2, "user": 1, "private": 256 * 1024}
RESOURCES = re.compile(r"Resources -> gdi=(\d+) user=(\d+) private=(\d+)$")


def segments(path):
    """The output split after each Resources line: the lines before it and its counts."""
    parts, lines = [], []
    for line in open(path, encoding="utf-8", errors="replace").read().replace("\r", "").splitlines():
        counts = RESOURCES.match(line)
        if counts:
            parts.append((lines, dict(zip(MARGINS, map(int, counts.groups())))))
            lines = []
        else:
            lines.append(line)
    return parts


# The one round: the prelude, the editor block, the dialog block (then the "#once" block).
one = segments("stdout.txt")
prelude, editor, dialogs = (lines for lines, _ in one[:3])
every = cycles // rounds
wanted = [prelude]
for cycle in range(cycles):
    wanted.append(editor)
    if cycle % every == 0:
        wanted.append(dialogs)
got = segments("repeated.txt")
if [lines for lines, _ in got] != wanted:
    for index, ((lines, _), want) in enumerate(zip(got, wanted)):
        if lines != want:
            sys.exit(f"block {index} printed {lines}, not {want} as in the one round")
    sys.exit(f"the repeated script printed {len(got)} blocks, not {len(wanted)}")

# The counts after the first cycle's editor and dialog blocks, against every later block's.
baseline = got[2][1]
later = [counts for _, counts in got[3:]]
faults = []
print(f"leak: {cycles} cycles, {rounds} dialog rounds ({4 * rounds} dialogs), {seconds} s")
for name, margin in MARGINS.items():
    values = [counts[name] for counts in later]
    print(f"  {name}: before {got[0][1][name]}, after cycle 1 {baseline[name]}, later "
          f"{min(values)} to {max(values)}, last {values[-1]} (margin {margin})")
    for block, value in enumerate(values, start=3):
        if abs(value - baseline[name]) > margin:
            faults.append(f"{name} is {value} after block {block}, "
                          f"{value - baseline[name]:+} from {baseline[name]} after cycle 1")
            break
for fault in faults:
    print(fault, file=sys.stderr)
sys.exit(1 if faults else 0)
EOF
