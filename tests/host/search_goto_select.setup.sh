head -c 4096 /dev/zero >data.bin
