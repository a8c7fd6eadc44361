# The files of bad_input.nbs in scratch/, the folder the host runs in (bad_input.limits), so that
# everything beside it belongs to this test; the script there with each action line between a
# cleared [LastError] and a Show of it, and the long texts written out; a second host process
# that holds locked.bin; and the snapshots that bad_input.check.sh compares after the run.
set -euo pipefail
here=$BITRA_HOST_TESTS
mkdir scratch
cd scratch
printf '\x01\x02' >one.bin
printf '0102' >one.hex
cp one.bin ro.bin
cp one.hex ro.hex
chmod 444 ro.bin ro.hex
cp one.bin locked.bin
mkdir dir
ln -s /dev/zero zero.bin
ln -s /dev/null null.bin

long() { printf "%$1s" '' | tr ' ' "$2"; }
a64k=$(long 65536 A)
name300=$(long 300 L)
deep300=$(for _ in $(seq 30); do printf 'deepfolder/'; done)
awk -v a64k="$a64k" -v name300="$name300" -v deep300="$deep300" '
    { gsub(/\{64K\}/, a64k); gsub(/\{LONG\}/, name300); gsub(/\{DEEP\}/, deep300) }
    /^Bitra/ { print "SetVar \"[LastError]\" \"\""; print; print "Show [LastError]"; next }
    { print }' ../script.nbs >script.nbs

# Another process holds locked.bin, sharing nothing, until bad_input.check.sh ends it (or, when
# the run fails before that, for at most two minutes). Its output goes to a file: a test runner
# waits for every holder of its own.
printf 'Hold locked.bin\nWait 120000\n' >hold.nbs
"$here/../../cmake/wine-run.sh" "$BITRA_HOST_EXE" hold.nbs </dev/null >../hold.out 2>&1 &
echo $! >../hold.pid
for _ in $(seq 600); do
    grep -q 'Hold locked.bin -> held' ../hold.out && break
    kill -0 "$(cat ../hold.pid)" 2>/dev/null || break
    sleep 0.1
done
grep -q 'Hold locked.bin -> held' ../hold.out || { cat ../hold.out >&2; exit 1; }
cd ..

# What lies outside scratch/ that a name in the script could reach: this folder, the prefix's
# drive C:, the folder of the host and the plug-in. Taken again after the run.
source "$here/../../cmake/wine-env.sh"
wine_select "$(pe_arch "$BITRA_HOST_EXE")"
echo "$WINEPREFIX/drive_c" >drive_c.path
bash "$here/bad_input.snapshot.sh" >before.txt
