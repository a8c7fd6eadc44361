set -e
[ "$(cat Untitled.hex)" = "007FFF" ]
[ "$(od -An -tx1 Untitled | tr -d ' \n')" = "0102" ]
