#!/usr/bin/env python3
"""Writes BookmarkIcons.bmp, the built-in bookmark strip (resource "BOOKMARKICONS").

The strip is 200 x 10 pixels, 16 colours: twenty 10 x 10 icons, the digits 0 to 9 and then again
0 to 9. Icon k marks bookmark k set in the hex pane (the left half of its square is yellow), icon
10 + k bookmark k set in the character pane (the right half is yellow). The editor takes the colour
of pixel (0, 0) as transparent: every icon's four corner pixels are red, so the corners vanish.

Run it from anywhere: python3 resources/make_bookmark_icons.py [output.bmp]
"""
import os
import struct
import sys

ICON = 10
DIGITS = 10
WIDTH = 2 * DIGITS * ICON
HEIGHT = ICON

# The standard 16-colour palette, as (red, green, blue).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, LIGHT_GREY, DARK_GREY, RED, YELLOW = 0, 7, 8, 9, 11

# Digits 4 pixels wide and 6 high, centred in the 8 x 8 inside of the icon's frame.
GLYPHS = {
    0: [".##.", "#..#", "#..#", "#..#", "#..#", ".##."],
    1: ["..#.", ".##.", "..#.", "..#.", "..#.", ".###"],
    2: [".##.", "#..#", "...#", "..#.", ".#..", "####"],
    3: ["###.", "...#", ".##.", "...#", "...#", "###."],
    4: ["..#.", ".##.", "#.#.", "####", "..#.", "..#."],
    5: ["####", "#...", "###.", "...#", "...#", "###."],
    6: [".##.", "#...", "###.", "#..#", "#..#", ".##."],
    7: ["####", "...#", "..#.", ".#..", ".#..", ".#.."],
    8: [".##.", "#..#", ".##.", "#..#", "#..#", ".##."],
    9: [".##.", "#..#", "#..#", ".###", "...#", ".##."],
}
GLYPH_LEFT, GLYPH_TOP = 3, 2


def icon(digit, yellow_left):
    """The icon's palette indexes, rows from the top."""
    pixels = [[LIGHT_GREY] * ICON for _ in range(ICON)]
    for y in range(ICON):
        for x in range(ICON):
            if x in (0, ICON - 1) or y in (0, ICON - 1):
                pixels[y][x] = DARK_GREY
            elif (x < ICON // 2) == yellow_left:
                pixels[y][x] = YELLOW
    for x, y in ((0, 0), (ICON - 1, 0), (0, ICON - 1), (ICON - 1, ICON - 1)):
        pixels[y][x] = RED
    for row, line in enumerate(GLYPHS[digit]):
        for col, mark in enumerate(line):
            if mark == "#":
                pixels[GLYPH_TOP + row][GLYPH_LEFT + col] = BLACK
    return pixels


def strip():
    """The whole strip's palette indexes, rows from the top."""
    rows = [[] for _ in range(HEIGHT)]
    for yellow_left in (True, False):
        for digit in range(DIGITS):
            for y, line in enumerate(icon(digit, yellow_left)):
                rows[y].extend(line)
    return rows


def bmp_bytes(rows):
    """A 4-bit BMP of the rows: file header, info header, palette, rows from the bottom."""
    row_bytes = (WIDTH * 4 + 31) // 32 * 4
    data = bytearray()
    for line in reversed(rows):
        packed = bytearray((line[x] << 4) | line[x + 1] for x in range(0, WIDTH, 2))
        data += packed + bytes(row_bytes - len(packed))
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    offset = 14 + 40 + len(palette)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 4, 0, len(data), 2835, 2835, 16, 0)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    return header + info + palette + bytes(data)


def main():
    default = os.path.join(os.path.dirname(os.path.abspath(__file__)), "BookmarkIcons.bmp")
    target = sys.argv[1] if len(sys.argv) > 1 else default
    with open(target, "wb") as out:
        out.write(bmp_bytes(strip()))


if __name__ == "__main__":
    main()
