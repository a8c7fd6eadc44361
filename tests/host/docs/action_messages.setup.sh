# Files for every failure of action_messages.nbs. The host runs with a file size limit of 1 MiB
# (action_messages.limits), so writing big.bin or its hex text fails part-way.
head -c 1000 /dev/urandom >data.bin
cp data.bin other.bin
printf 'abcabc' >search.bin
printf '0102' >data.hex
head -c 1572864 /dev/zero >big.bin
head -c 3145728 /dev/zero | tr '\0' '0' >big.hex
# Sparse files: no disk space, no time spent writing them. huge.bin is past every size limit;
# large.bin is within it and opens without being read; the hex text of medium.bin does not fit
# the host's 2 GiB of address space (action_messages.limits).
truncate -s 3G huge.bin
truncate -s 2000000000 large.bin
truncate -s 1000000000 medium.bin
# A folder in the place of data.bin's backup, so the backup cannot be made; a read-only old
# backup of other.bin, which cannot be deleted.
mkdir data.bin.bak
printf 'old backup' >other.bin.bak
chmod 444 other.bin.bak
# Files whose reading fails part-way.
ln -s /proc/self/mem damaged.bin
ln -s /proc/self/mem damaged.hex
# A volume of 1 MiB (unmounted by check-action-messages.py), too small for a save of large.bin.
mkdir full
mount -t tmpfs -o size=1m tmpfs full || { echo "a full disk needs a small volume: mount failed (root?)" >&2; exit 1; }
