#!/usr/bin/env python3
"""Checks docs/actions.md against a real run of action_messages.nbs.

    check-action-messages.py BUILD_DIR DOCUMENT

The document has one "## NAME" section per action, in the order the plug-in registers them, and
lists each message in a table row that starts with the message in backticks. A message is
written as the host's Show prints it (a line break as \\r\\n), with plain double quotes, and with
<reason> where the system's own words for an error stand. Fails when a section is missing or out
of order, when a documented message is not one the run left for that action, and when the run
left a message for an action that its section lacks.
"""
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
NAME = "action_messages"


def run_script(build_dir):
    """Runs the script as the host tests do and returns the transcript's lines."""
    with tempfile.TemporaryDirectory(prefix="bitra-docs-") as work:
        subprocess.run(["bash", os.path.join(HERE, NAME + ".setup.sh")], cwd=work, check=True)
        with open(os.path.join(HERE, NAME + ".nbs")) as src, \
                open(os.path.join(work, "script.nbs"), "w") as dst:
            dst.write(src.read())
        host = os.path.join(os.path.abspath(build_dir), "bitrahost.exe")
        wine_run = os.path.join(ROOT, "cmake", "wine-run.sh")
        command = 'source "$1"; exec "$2" "$3" --trace script.nbs'
        try:
            result = subprocess.run(
                ["bash", "-c", command, "run", os.path.join(HERE, NAME + ".limits"), wine_run,
                 host], cwd=work, capture_output=True, text=True, errors="replace")
        finally:
            # The setup's small volume goes before the folder that holds it.
            subprocess.run(["umount", os.path.join(work, "full")], check=False)
        if result.returncode != 0:
            sys.exit(f"the host ended with {result.returncode}:\n{result.stderr}")
        return result.stdout.replace("\r", "").splitlines()


def registered_actions(transcript):
    names = []
    for line in transcript:
        match = re.match(r'addaction (\d+) "([^"]*)"', line)
        if match and match.group(1) != "0":
            names.append(match.group(2))
    return names


def run_messages(transcript):
    """The [LastError] text shown after each failed action, per action name."""
    messages = {}
    failed = None
    for line in transcript:
        match = re.match(r"(\w+) -> (True|False)$", line)
        if match:
            failed = match.group(1) if match.group(2) == "False" else None
        elif line.startswith("[LastError]=") and failed:
            text = line[len("[LastError]="):].replace('\\"', '"')
            messages.setdefault(failed, []).append(text)
            failed = None
    return messages


def document_messages(path):
    """The sections in order, and the messages listed in each."""
    sections = []
    messages = {}
    current = None
    with open(path, encoding="utf-8") as document:
        for line in document:
            heading = re.match(r"## (\w+)\s*$", line)
            if heading:
                current = heading.group(1)
                sections.append(current)
                continue
            row = re.match(r"\| `([^`]+)` \|", line)
            if row and current:
                messages.setdefault(current, []).append(row.group(1))
    return sections, messages


def pattern_of(documented):
    parts = documented.split("<reason>")
    return re.compile(".+".join(re.escape(part) for part in parts) + r"\Z")


def main():
    build_dir, document = sys.argv[1], sys.argv[2]
    transcript = run_script(build_dir)
    actions = registered_actions(transcript)
    produced = run_messages(transcript)
    sections, documented = document_messages(document)
    faults = []
    if [s for s in sections if s in actions or s.startswith("Bitra")] != actions:
        faults.append(f"sections {sections} are not the actions in registration order {actions}")
    for action in actions:
        run_texts = produced.get(action, [])
        doc_texts = documented.get(action, [])
        if not run_texts:
            faults.append(f"{action}: the run left no message")
        for text in doc_texts:
            if not any(pattern_of(text).match(got) for got in run_texts):
                faults.append(f"{action}: documented but not produced: {text}")
        for got in run_texts:
            if not any(pattern_of(text).match(got) for text in doc_texts):
                faults.append(f"{action}: produced but not documented: {got}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
