head -c 64 /dev/urandom >data.bin
