# Sparse files: no disk space and no time spent writing them. limit.bin is one byte past the
# largest file whose hex text fits a host string (2147483647 characters).
truncate -s 1073741824 limit.bin
truncate -s 1200M big.bin
truncate -s 3G huge.bin
