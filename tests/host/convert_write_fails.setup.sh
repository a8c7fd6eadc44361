# 3 MiB of bytes (6 MiB of text) against a file size limit of 1 MiB (convert_write_fails.limits)
head -c 3145728 /dev/urandom >in.bin
basenc --base16 -w0 in.bin >in.hex
printf 'old contents' >old.out
