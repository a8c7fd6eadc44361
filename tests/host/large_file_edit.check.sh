set -e
# 0x11 deleted in the middle, 0x4F appended at the end; the backup is the file as it was.
{
    head -c 805306368 /dev/zero
    printf '\x22'
    head -c 805306365 /dev/zero
    printf '\x33\x4f'
} | cmp - big.bin
[ "$(stat -c %s big.bin.bak)" = 1610612736 ]
[ "$(od -An -tx1 -j805306368 -N2 big.bin.bak | tr -d ' ')" = 1122 ]
[ "$(ls -A | grep -c '\.tmp$' || true)" = 0 ] || { echo "a temporary file was left" >&2; exit 1; }
