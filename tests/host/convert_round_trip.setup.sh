# Random files around the 61440-byte transfer chunk and a larger one.
for size in 1 61439 61440 61441 1000003; do
    head -c "$size" /dev/urandom >"r$size.bin"
done
