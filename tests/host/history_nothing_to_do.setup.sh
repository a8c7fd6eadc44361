head -c 1000 /dev/urandom >data.bin
cp data.bin original.bin
