# 1.5 GiB, sparse: only its three marks take room on the disk.
set -e
truncate -s 1610612736 big.bin
printf '\x11\x22' | dd of=big.bin bs=1 seek=805306368 conv=notrunc status=none
printf '\x33' | dd of=big.bin bs=1 seek=1610612735 conv=notrunc status=none
