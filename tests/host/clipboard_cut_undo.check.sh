set -e
printf '\x10\x20\x30\x40\x50\x20' | cmp - pasted.bin
printf '\x10\x30\x40\x50' | cmp - cut.bin
