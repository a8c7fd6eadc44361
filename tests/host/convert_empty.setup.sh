: >empty.bin
: >empty.hex
