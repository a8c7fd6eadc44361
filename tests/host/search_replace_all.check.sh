set -e
printf 'xy-b-xy-b' | cmp - replaced.bin
printf 'xy--xy-' | cmp - removed.bin
