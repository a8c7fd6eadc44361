head -c 64 /dev/zero >data.bin
head -c 8 /dev/zero >short.bin
