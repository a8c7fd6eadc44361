# 40 bytes: 00 01 02 ... 27 hex, with 0x12 at offset 5
for i in $(seq 0 39); do
    if [ "$i" -eq 5 ]; then printf '\x12'; else printf "\\x$(printf %02x "$i")"; fi
done >data.bin
