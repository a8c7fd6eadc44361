set -e
# "4" appends 0x40 and "f" completes it to 0x4F: two steps, so one undo leaves 0x40.
printf '\x01\x02\x03\x40' | cmp - undone.bin
printf '\x01\x02\x03\x4f' | cmp - redone.bin
printf '\x01\x02\x03\x4f' | cmp - keyredone.bin
