python3 -c "open('data.bin', 'wb').write(bytes(range(256)))"
