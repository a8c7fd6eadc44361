#!/usr/bin/env python3
"""Checks the example of docs/host.md against a real run.

    check-host-example.py BUILD_DIR DOCUMENT SCRIPT

The document shows the example script in the fenced block after the line
"<!-- example: NAME -->" and its transcript in the fenced block after "<!-- transcript -->".
Fails when the shown script differs from SCRIPT, when the host does not end the script with exit
status 0 and nothing on stderr, or when its output differs from the shown transcript.
"""
import difflib
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", "..", ".."))


def fenced_block_after(lines, marker):
    """The lines of the first fenced block after the marker line."""
    if marker not in lines:
        sys.exit(f"the document lacks the line {marker!r}")
    rest = lines[lines.index(marker) + 1:]
    start = next((i for i, line in enumerate(rest) if line.startswith("```")), None)
    if start is None:
        sys.exit(f"no fenced block after {marker!r}")
    end = next((i for i, line in enumerate(rest[start + 1:], start + 1) if line == "```"), None)
    if end is None:
        sys.exit(f"the block after {marker!r} is not closed")
    return rest[start + 1:end]


def run_script(build_dir, script):
    """Runs the script in a fresh folder and returns its output's lines."""
    with tempfile.TemporaryDirectory(prefix="bitra-example-") as work:
        with open(script) as src, open(os.path.join(work, "example.nbs"), "w") as dst:
            dst.write(src.read())
        host = os.path.join(os.path.abspath(build_dir), "bitrahost.exe")
        result = subprocess.run(
            [os.path.join(ROOT, "cmake", "wine-run.sh"), host, "example.nbs"],
            cwd=work, capture_output=True, text=True, errors="replace")
        if result.returncode != 0 or result.stderr.strip():
            sys.exit(f"the host ended with {result.returncode}:\n{result.stderr}")
        return result.stdout.replace("\r", "").splitlines()


def report_difference(what, shown, actual):
    print(f"{what} in the document differs from the real one:", file=sys.stderr)
    sys.stderr.writelines(line + "\n" for line in difflib.unified_diff(
        shown, actual, "document", "actual", lineterm=""))
    return 1


def main():
    build_dir, document, script = sys.argv[1:4]
    with open(document) as f:
        lines = f.read().splitlines()
    with open(script) as f:
        script_lines = f.read().splitlines()
    name = os.path.basename(script)
    failures = 0
    shown_script = fenced_block_after(lines, f"<!-- example: {name} -->")
    if shown_script != script_lines:
        failures += report_difference(f"the script {name}", shown_script, script_lines)
    shown_transcript = fenced_block_after(lines, "<!-- transcript -->")
    actual = run_script(build_dir, script)
    if shown_transcript != actual:
        failures += report_difference("the transcript", shown_transcript, actual)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
