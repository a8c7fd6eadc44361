#!/usr/bin/env bash
# Runs one host script and compares its transcript with NAME.expected.
#   run-host-test.sh BUILD_DIR SCRIPT.nbs
# In a fresh working directory: NAME.setup.sh (if any) prepares files, bitrahost.exe runs the
# script (with --trace when its first line is "#trace"), and NAME.check.sh (if any) checks the
# files left behind. The transcript is stdout, then "exit=N", then stderr lines as "stderr: ...".
set -euo pipefail
build=$(cd "$1" && pwd)
script=$2
dir=$(dirname "$script")
name=$(basename "$script" .nbs)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/bitra-$name.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp "$script" "$work/script.nbs"
cd "$work"
[ -f "$dir/$name.setup.sh" ] && bash "$dir/$name.setup.sh"
flags=()
head -n 1 script.nbs | grep -q '^#trace' && flags+=(--trace)
set +e
"$here/../../cmake/wine-run.sh" "$build/bitrahost.exe" "${flags[@]}" script.nbs >stdout.txt 2>stderr.txt
status=$?
set -e
{ cat stdout.txt; echo "exit=$status"; sed 's/^/stderr: /' stderr.txt; } | tr -d '\r' >transcript.txt
if ! diff -u "$dir/$name.expected" transcript.txt; then
    echo "transcript differs from $name.expected" >&2
    exit 1
fi
[ -f "$dir/$name.check.sh" ] && bash "$dir/$name.check.sh"
exit 0
