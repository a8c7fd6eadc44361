mkdir subdir
printf 'AB' >good.hex
printf '\x01' >one.bin
