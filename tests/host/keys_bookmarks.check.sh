set -e
{ head -c 40 /dev/zero; printf '\xab'; head -c 23 /dev/zero; } | cmp - jumped.bin
{ head -c 2 /dev/zero; printf '\xcd'; head -c 37 /dev/zero; printf '\xab'; head -c 23 /dev/zero; } |
    cmp - cleared.bin
{ head -c 1 /dev/zero; printf '\xef'; head -c 6 /dev/zero; } | cmp - short-out.bin
! cmp -s unmarked.bmp marked.bmp || { echo "a set bookmark shows no icon" >&2; exit 1; }
! cmp -s typed.bmp cleared.bmp || { echo "a cleared bookmark still shows" >&2; exit 1; }
