set -e
for size in 1 61439 61440 61441 1000003; do
    cmp "r$size.bin" "r$size.file.bin"
    cmp "r$size.bin" "r$size.var.bin"
    [ "$(stat -c %s "r$size.hex")" = $((2 * size)) ]
    # Upper-case digits, nothing else: the same text as basenc writes.
    [ "$(basenc --base16 -w0 "r$size.bin")" = "$(cat "r$size.hex")" ]
done
