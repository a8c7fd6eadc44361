printf '\x00\x01\x02QZTH\x00\xff' >source.bin
printf '\xaa\xbb' >target.bin
