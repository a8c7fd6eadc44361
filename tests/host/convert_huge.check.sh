set -e
trap 'rm -f huge.hex back.bin' EXIT
[ "$(stat -c %s huge.hex)" = 6442450944 ]
spot() { dd if=huge.hex bs=1 skip="$1" count="$2" status=none; }
[ "$(spot 0 4)" = 0100 ]
# Binary offsets 2^31 - 4 to 2^31 + 1, which is where the hex text crosses 4 GiB.
[ "$(spot 4294967288 12)" = 0000A77F80C3 ]
[ "$(spot 6442450940 4)" = 00FF ]
# The hex text holds nothing but digits: only the marked pairs differ from "00".
[ "$(tr -d 0 <huge.hex | wc -c)" = 10 ]
cmp huge.bin back.bin
