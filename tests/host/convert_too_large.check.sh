set -e
[ "$(od -An -tx1 small.bin | tr -d ' \n')" = "0102" ]
# 3 GiB of NUL bytes hold no digit: an empty output, read through to the end without a limit.
[ -f noise.out ] && [ ! -s noise.out ]
