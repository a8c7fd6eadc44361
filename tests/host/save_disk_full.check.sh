set -e
[ "$(ls -A full | tr '\n' ' ')" = "big.bin filler.bin " ] || { echo "full/ holds: $(ls -A full)" >&2; exit 1; }
{ head -c 67108863 /dev/zero; printf '\x5a'; } | cmp - full/big.bin
{ head -c 67108863 /dev/zero; printf '\x5a\x4f'; } | cmp - saved.bin
