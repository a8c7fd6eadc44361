# "abcABCabc", two control bytes, "ab" in UTF-16, "z": offsets 0 to 15.
printf 'abcABCabc\x00\x01a\x00b\x00z' >find.bin
