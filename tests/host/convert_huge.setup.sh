# A sparse 3 GiB file with marked bytes around the 2 GiB and 4 GiB boundaries and at its ends.
# The test writes 6 GiB of hex text and 3 GiB of bytes for real; check.sh deletes them.
truncate -s 3G huge.bin
mark() { printf "$2" | dd of=huge.bin bs=1 seek="$1" conv=notrunc status=none; }
mark 0 '\x01'
mark 2147483646 '\xa7\x7f'
mark 2147483648 '\x80\xc3'
mark 3221225471 '\xff'
