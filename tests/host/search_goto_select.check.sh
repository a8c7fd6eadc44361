set -e
# One byte FF typed in insert mode at offset 4000.
{ head -c 4000 /dev/zero; printf '\xff'; head -c 96 /dev/zero; } | cmp - typed.bin
# The four selected bytes 100 to 103 deleted.
{ head -c 4000 /dev/zero | head -c 3996; printf '\xff'; head -c 96 /dev/zero; } | cmp - deleted.bin
