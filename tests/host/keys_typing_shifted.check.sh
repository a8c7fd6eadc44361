set -e
printf '\x00\xab\xcd\x11\x22\x33' | cmp - lower.bin
printf '\x00\xab\xcd\x11\x22\x33' | cmp - upper.bin
printf '\x00XYZ\x11\x22\x33' | cmp - chars.bin
printf '\x00\xef\x22\x33' | cmp - selected.bin
