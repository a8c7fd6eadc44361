head -c 1000 /dev/urandom >data.bin
: >empty.bin
