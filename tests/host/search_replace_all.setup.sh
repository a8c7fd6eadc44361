printf 'a-b-a-b' >replace.bin
