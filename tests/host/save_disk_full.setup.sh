# A volume of 80 MiB in full/ (unmounted by run-host-test.sh): a sparse file of 64 MiB, which a
# save would need in full, and 40 MiB of real bytes that leave less than that free.
set -euo pipefail
mkdir full
mount -t tmpfs -o size=80m tmpfs full || { echo "a full disk needs a small volume: mount failed (root?)" >&2; exit 1; }
truncate -s 67108864 full/big.bin
printf '\x5a' | dd of=full/big.bin bs=1 seek=67108863 conv=notrunc status=none
head -c 41943040 /dev/zero >full/filler.bin
