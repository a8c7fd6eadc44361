set -e
kill "$(cat offer.pid)" 2>/dev/null || true
printf '\x01\x02' | cmp - after.bin
