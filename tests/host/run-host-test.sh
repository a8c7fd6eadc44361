#!/usr/bin/env bash
# Runs one host script and compares its transcript with NAME.expected.
#   run-host-test.sh BUILD_DIR SCRIPT.nbs
# In a fresh working directory: NAME.setup.sh (if any) prepares files, bitrahost.exe runs the
# script (with --trace when its first line is "#trace"), and NAME.check.sh (if any) checks the
# files left behind; NAME.limits (if any) is sourced in the shell that starts the host, to set
# resource limits for it alone. Setup and check scripts find the host in $BITRA_HOST_EXE and this
# folder in $BITRA_HOST_TESTS (x11-display.sh gives them the session's display). The transcript is stdout, then "exit=N", then stderr lines as
# "stderr: ...".
# A line of NAME.expected that starts with "re:" is an extended regular expression the
# transcript's line must match whole (for the system's own words in error messages).
set -euo pipefail
# A step of this runner that fails says so: the test must never fail without a word.
trap 'echo "run-host-test.sh: line $LINENO failed with status $?" >&2' ERR
build=$(cd "$1" && pwd)
# Absolute: the script runs in a scratch folder of its own.
dir=$(cd "$(dirname "$2")" && pwd)
name=$(basename "$2" .nbs)
script=$dir/$name.nbs
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/bitra-$name.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp "$script" "$work/script.nbs"
cd "$work"
export BITRA_HOST_EXE="$build/bitrahost.exe" BITRA_HOST_TESTS="$here"
# Outside the test's folder, which several checks expect to hold only what the script wrote; Wine's
# drive Z: is the Unix root.
actions=$(mktemp "${TMPDIR:-/tmp}/bitra-$name-actions.XXXXXX")
# A setup may mount a small volume inside the folder (a full disk); it goes with the folder.
unmount_inside() {
    awk -v work="$work/" 'index($2, work) == 1 { print $2 }' /proc/mounts | xargs -r umount
}
trap 'unmount_inside; rm -rf "$work" "$actions"' EXIT
export BITRA_HOST_ACTION_LOG="Z:$actions"
[ -f "$dir/$name.setup.sh" ] && bash "$dir/$name.setup.sh"
flags=()
head -n 1 script.nbs | grep -q '^#trace' && flags+=(--trace)
set +e
(
    if [ -f "$dir/$name.limits" ]; then source "$dir/$name.limits"; fi
    exec "$here/../../cmake/wine-run.sh" "$build/bitrahost.exe" "${flags[@]}" script.nbs
) >stdout.txt 2>stderr.txt
status=$?
set -e
{ cat stdout.txt; echo "exit=$status"; sed 's/^/stderr: /' stderr.txt; } | tr -d '\r' >transcript.txt
# A host that ends with status 1 and prints nothing was stopped by Wine itself: its wineserver went
# away (measured: status 1, not a word) or its display did (status 1, Xlib says so on stderr).
# Say which were still running, for the next time that happens.
if [ "$status" -eq 1 ] && [ ! -s stdout.txt ]; then
    echo "the host printed nothing and ended with status 1; running now:" >&2
    pgrep -a 'wineserver|Xvfb' >&2 || echo "no wineserver and no Xvfb" >&2
fi
# Same line count, and each line equal or matching its "re:" pattern.
matches() {
    local expected=$1 actual=$2 want got
    [ "$(wc -l <"$expected")" -eq "$(wc -l <"$actual")" ] || return 1
    while IFS= read -r want <&3 && IFS= read -r got <&4; do
        if [[ $want == re:* ]]; then
            [[ $got =~ ^${want#re:}$ ]] || return 1
        else
            [ "$want" == "$got" ] || return 1
        fi
    done 3<"$expected" 4<"$actual"
}
if ! matches "$dir/$name.expected" transcript.txt; then
    diff -u "$dir/$name.expected" transcript.txt >&2 || true
    [ -s "$actions" ] && { echo "actions that returned False:" >&2; cat "$actions" >&2; }
    echo "transcript does not match $name.expected" >&2
    exit 1
fi
[ -f "$dir/$name.check.sh" ] && bash "$dir/$name.check.sh"
exit 0
