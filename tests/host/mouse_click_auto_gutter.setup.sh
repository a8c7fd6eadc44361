python3 -c "open('big.bin', 'wb').write(bytes(i % 251 for i in range(4096)))"
python3 -c "open('data.bin', 'wb').write(bytes(range(256)))"
