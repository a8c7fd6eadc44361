set -e
printf '\x01\x02\x03\x4f' | cmp - one.bin
printf '\x01\x02\x03\x4f\x5c' | cmp - two.bin
# After typing, the caret stands where a click on the append position puts it.
cmp typed.bmp clicked.bmp || { echo "the caret is not on the append position" >&2; exit 1; }
