head -c 40 /dev/zero >zeros.bin
