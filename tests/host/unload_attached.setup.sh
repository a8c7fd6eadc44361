printf 'Hello BitraEdit' >data.bin
