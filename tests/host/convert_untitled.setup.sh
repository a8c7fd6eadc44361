printf '007FFF' >three.hex
