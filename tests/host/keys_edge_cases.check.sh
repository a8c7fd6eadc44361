set -e
bytes() { for b in "$@"; do printf "\\x$b"; done; }
seqhex() { for i in $(seq "$1" "$2"); do printf '%02x ' "$i"; done; }
bytes 00 01 02 03 04 ab 76 $(seqhex 7 39) | cmp - nibbles.bin
bytes 00 01 02 03 04 ab 76 $(seqhex 7 34) ee $(seqhex 36 39) | cmp - pagedown.bin
bytes 00 01 02 03 04 ab 76 07 $(seqhex 10 34) ee $(seqhex 36 39) | cmp - select-overwrite.bin
bytes 00 01 02 03 04 ab 76 07 $(seqhex 11 34) ee $(seqhex 36 39) | cmp - select-insert.bin
cmp select-insert.bin undone.bin
bytes 00 01 90 ab 76 07 $(seqhex 11 34) ee $(seqhex 36 39) | cmp - redone.bin
