# 3 MiB against a file size limit of 1 MiB (save_write_fails.limits)
head -c 3145728 /dev/urandom >big.bin
cp big.bin big.copy
printf 'old contents' >old.bin
