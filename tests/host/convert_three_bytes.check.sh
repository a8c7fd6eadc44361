set -e
[ "$(cat three.hex)" = "007FFF" ] && [ "$(stat -c %s three.hex)" = 6 ]
cmp three.bin back.bin
cmp three.bin crlf.bin
[ "$(od -An -tx1 lenient.bin | tr -d ' \n')" = "01" ]
cmp three.bin var.bin
[ "$(od -An -tx1 odd.bin | tr -d ' \n')" = "ab" ]
