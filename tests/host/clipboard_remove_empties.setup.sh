printf 'abc' >data.bin
