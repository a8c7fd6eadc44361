# Prints what lies outside scratch/ that bad_input.nbs could reach, one entry a line with its type,
# size, time and mode, for bad_input.check.sh to compare before and after the run: this test's
# folder (without scratch/ and the files the run itself writes), the Wine prefix's drive C:, and
# the folder of the host and the plug-in.
set -euo pipefail
entries() { find "$1" "${@:2}" -printf '%P %y %s %T@ %m\n' | LC_ALL=C sort; }
echo "== test folder"
entries . -path ./scratch -prune -o ! -name . ! -name stdout.txt ! -name stderr.txt \
    ! -name transcript.txt ! -name hold.out ! -name before.txt ! -name after.txt
echo "== drive C:"
entries "$(cat drive_c.path)"
echo "== host folder"
entries "$(dirname "$BITRA_HOST_EXE")" -maxdepth 1 -type f
