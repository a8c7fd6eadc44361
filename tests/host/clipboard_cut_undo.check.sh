set -e
printf '\x10\x40\x50' | cmp - cut.bin
printf '\x10\x20\x30\x40\x50' | cmp - undone.bin
printf '\x10\x20\x30\x40\x50\x20\x30' | cmp - pasted.bin
