set -e
cmp data.bin overwrite.bin
printf '\x00\x01\x02\x03\x05\x06\x07\x08\x09' | cmp - ctrl-delete.bin
printf '\x00\x01\x05\x06\x07\x08\x09' | cmp - insert.bin
printf '\x00\x01\x05\x06\x07' | cmp - end.bin
cmp back.bmp clicked.bmp || { echo "Backspace left the caret elsewhere than offset 2" >&2; exit 1; }
