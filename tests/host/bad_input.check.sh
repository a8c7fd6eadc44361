# After the run of bad_input.nbs: the holder of locked.bin ends; nothing outside scratch/ was made
# or changed, and scratch/ holds only what the succeeding cases wrote; every message is one that
# docs/actions.md lists for its action, with each long text whole; and the "#console" cases, played
# again in a host under a terminal, all fail with their messages instead of waiting for the user.
set -euo pipefail
here=$BITRA_HOST_TESTS
holder=$(cat hold.pid)
kill "$holder" 2>/dev/null || true
while kill -0 "$holder" 2>/dev/null; do sleep 0.1; done

bash "$here/bad_input.snapshot.sh" >after.txt
if ! diff before.txt after.txt >&2; then
    echo "the run made or changed files outside its scratch folder" >&2
    exit 1
fi

cd scratch
# The inputs as setup left them; the outputs of the cases that succeed; nothing else (no
# temporary file, no backup, no output of a failed case).
cmp one.bin <(printf '\x01\x02')
cmp locked.bin one.bin
cmp ro.bin one.bin
cmp one.hex <(printf '0102')
cmp ro.hex one.hex
[ "$(stat -c %a ro.bin ro.hex)" = $'444\n444' ] || { echo "ro.bin or ro.hex is no longer read-only" >&2; exit 1; }
cmp empty.bin one.bin # the variable named "" holds one.bin's hex text
cmp unset.bin /dev/null
cmp text.bin <(head -c 32768 /dev/zero | tr '\0' '\252')
[ -z "$(ls -A dir)" ] || { echo "dir is not empty: $(ls -A dir)" >&2; exit 1; }
listing=$(LC_ALL=C ls -A | tr '\n' ' ')
wanted='dir empty.bin hold.nbs locked.bin null.bin one.bin one.hex ro.bin ro.hex script.nbs text.bin unset.bin zero.bin '
[ "$listing" = "$wanted" ] || { echo "scratch/ holds: $listing; wanted: $wanted" >&2; exit 1; }

# The "#console" cases under a terminal. Its input stays open until the end, as a user's would.
{
    printf '%s\n' 'Object Rect1 10 10 400 300' 'BitraCreate "Rect1" "16" "2" "-1" "[Pos]"' \
        'SetVar "[V]" "keep"'
    sed -n 's/^#console \(.*\) => .*$/SetVar "[LastError]" ""\n\1\nShow [LastError]/p' ../script.nbs
    echo 'Show [V]'
} >terminal.nbs
exec {input}< <(sleep 600)
keeper=$!
set +e
timeout 120 script -qec "\"$here/../../cmake/wine-run.sh\" \"$BITRA_HOST_EXE\" terminal.nbs \
    </dev/tty >terminal.txt 2>terminal.err & echo \$! >terminal.pid; wait \$!" /dev/null \
    <&"$input" >/dev/null
status=$?
set -e
kill "$keeper"
if [ "$status" -ne 0 ]; then
    kill "$(cat terminal.pid)" 2>/dev/null || true
    echo "the host under a terminal did not end well (status $status): a read from the console" \
        "waits" >&2
    exit 1
fi

python3 - "$here/../../docs/actions.md" ../transcript.txt terminal.txt ../script.nbs <<'EOF'
import re
import sys

document, transcript, terminal, table = sys.argv[1:]
# The variable parts of a documented message: the example's object, file or text, and the
# system's words.
EXAMPLE = re.compile(r"""Rectangle\d+|'[^']*'|"[^"]*"|[\w/-]+(?:\.(?:bin|hex|bak))+|\bUntitled\b""")


def pattern(documented):
    """A documented message as a pattern: an example name matches any name, <reason> any words."""
    parts, start = [], 0
    literal = lambda text: ".+".join(re.escape(p) for p in text.split("<reason>"))
    for example in EXAMPLE.finditer(documented):
        parts.append(literal(documented[start:example.start()]))
        text = example.group(0)
        parts.append(text[0] + ".*" + text[-1] if text[0] in "'\"" else ".*")
        start = example.end()
    parts.append(literal(documented[start:]))
    return re.compile("".join(parts) + r"\Z", re.S)


documented, section = {}, None
for line in open(document, encoding="utf-8"):
    heading = re.match(r"## (\w+)\s*$", line)
    if heading:
        section = heading.group(1)
    row = re.match(r"\| `([^`]+)` \|", line)
    if row and section:
        documented.setdefault(section, []).append(pattern(row.group(1)))


def results(path):
    """(action, True/False, message) for each action of a transcript and the Show after it."""
    lines = open(path, encoding="utf-8", errors="replace").read().replace("\r", "").splitlines()
    found = []
    for line, following in zip(lines, lines[1:]):
        match = re.match(r"(\w+) -> (True|False)$", line)
        if match and following.startswith("[LastError]="):
            message = following[len("[LastError]="):].replace('\\"', '"')
            found.append((match.group(1), match.group(2) == "True", message))
    return found


faults = []
for action, succeeded, message in results(transcript) + results(terminal):
    if succeeded and message:
        faults.append(f"{action} succeeded but left the message {message[:200]}")
    if not succeeded and not any(p.match(message) for p in documented.get(action, [])):
        faults.append(f"{action}: {message[:200]} is not among the messages of its section")

# A long text in a message is the slot's whole text.
for run in re.findall(r"A{100,}|L{100,}", open(transcript).read()):
    if len(run) not in (65536, 300):
        faults.append(f"a message holds {len(run)} of the {run[0]}s of its slot")

# The terminal's cases: each fails with the message its line gives, and [V] is kept.
wanted = [line.split(" => ", 1) for line in open(table).read().splitlines()
          if line.startswith("#console ")]
got = results(terminal)
if len(got) != len(wanted):
    faults.append(f"under a terminal {len(got)} actions reported, not {len(wanted)}")
for (case, message), (action, succeeded, text) in zip(wanted, got):
    expected = ".+".join(re.escape(p) for p in message.replace('\\"', '"').split("<reason>"))
    if succeeded or not re.fullmatch(expected, text):
        faults.append(f"under a terminal {case[len('#console '):]} gave {succeeded}, {text}")
if "[V]=keep" not in open(terminal).read().splitlines():
    faults.append("under a terminal [V] was changed")
for fault in faults:
    print(fault, file=sys.stderr)
sys.exit(1 if faults else 0)
EOF
