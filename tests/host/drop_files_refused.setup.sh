python3 -c "open('data.bin', 'wb').write(bytes(range(256)))"
printf 'DROPPED FILE' >dropped.bin
printf 'OTHER FILE' >other.bin
