set -e
cmp loaded.bmp after.bmp
cmp original.bin data.bin
ls *.bak 2>/dev/null && { echo "the editor counted itself changed: a backup was made" >&2; exit 1; }
exit 0
