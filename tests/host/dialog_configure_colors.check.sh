set -e
# clRed shows as red swatches in the first two colour boxes, $00123456 as its own colour in the
# third; the fourth holds black.
python3 - colors.bmp <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
offset, = struct.unpack_from("<I", data, 10)
width, height = struct.unpack_from("<ii", data, 18)
stride = (width * 3 + 3) & ~3
counts = {}
for y in range(abs(height)):
    row = data[offset + y * stride: offset + y * stride + width * 3]
    for x in range(width):
        pixel = row[3 * x: 3 * x + 3]
        counts[pixel] = counts.get(pixel, 0) + 1
red = counts.get(bytes((0, 0, 255)), 0)
custom = counts.get(bytes((0x12, 0x34, 0x56)), 0)
if red < 400 or custom < 200:
    sys.exit(f"colour boxes: {red} red pixels, {custom} pixels of $00123456")
PY
