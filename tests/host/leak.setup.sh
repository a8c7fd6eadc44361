# The 1 MiB file each editor block loads.
head -c 1048576 /dev/urandom >big.bin
