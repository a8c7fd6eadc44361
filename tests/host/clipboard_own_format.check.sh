set -e
printf '\x00\x01\x02QZTH\x00\xff\xaa\xbb' | cmp - pasted.bin
printf '\x00\x01\x02QZTH\x00\xff\xaa\xbb' | cmp - pasted-again.bin
printf '\xaa\xbb' | cmp - undone.bin
