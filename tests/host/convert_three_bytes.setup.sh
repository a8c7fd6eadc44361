printf '\x00\x7f\xff' >three.bin
printf '007FFF\r\n' >crlf.hex
printf '0g1 2' >lenient.hex
