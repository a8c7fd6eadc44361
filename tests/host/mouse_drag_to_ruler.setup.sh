python3 -c "open('big.bin', 'wb').write(bytes(i % 251 for i in range(1 << 20)))"
