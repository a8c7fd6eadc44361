set -e
{ head -c 14 /dev/zero; printf '\xa1\xb2\xc3\xd4'; head -c 22 /dev/zero; } | cmp - out.bin
cmp typed.bmp clicked.bmp || { echo "the caret is not on offset 18" >&2; exit 1; }
