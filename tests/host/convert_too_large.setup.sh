# Sparse files: no disk space and no time spent writing them.
truncate -s 3G huge.bin
truncate -s 1200M big.bin
