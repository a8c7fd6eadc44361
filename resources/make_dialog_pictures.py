#!/usr/bin/env python3
"""Writes the pictures of the property dialogs and the about box, as 24-bit BMPs:

- DialogButton.bmp (resource "DIALOGBUTTON"): the picture buttons' four 24 x 24 pictures side by
  side, normal, hovered, pressed and focused. Each is a raised grey key with three dots, the
  sign of "choose something": hovered it turns light blue, pressed it sinks and its dots move
  down and right by one pixel, focused it gets a dark blue ring.
- DialogInfo.bmp (resource "DIALOGINFO"): the 37 x 39 information picture, a blue disc with a
  white "i".
- AboutEmblem.bmp (resource "ABOUTEMBLEM"): the 33 x 33 emblem, a dark blue tile with the hex
  letters "B" and "E" in white above a yellow bar and a row of white cells.

The information picture and the emblem stand on the key colour, magenta (255, 0, 255), which the
forms replace with the system's button face when they load a picture (platform/win32/
ModalFormWin32.cpp), so that no square of another grey shows around them. The picture buttons are
keys drawn whole: their face is the classic grey (192, 192, 192) and no key colour shows.

Run it from anywhere: python3 resources/make_dialog_pictures.py [output folder]
"""
import os
import struct
import sys

FACE = (192, 192, 192)
KEY = (255, 0, 255)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
SHADOW = (128, 128, 128)
HOVER = (205, 228, 250)
RING = (0, 0, 128)
BLUE = (0, 70, 160)
DARK_BLUE = (16, 40, 96)
YELLOW = (255, 214, 0)

BUTTON = 24

LETTERS = {
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "#...#", "####."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#....", "#####"],
}


def canvas(width, height, colour=KEY):
    return [[colour] * width for _ in range(height)]


def fill(pixels, left, top, width, height, colour):
    for y in range(top, top + height):
        for x in range(left, left + width):
            pixels[y][x] = colour


def glyph(pixels, letter, left, top, colour, scale):
    for row, line in enumerate(LETTERS[letter]):
        for col, mark in enumerate(line):
            if mark == "#":
                fill(pixels, left + col * scale, top + row * scale, scale, scale, colour)


def key(face, sunken, ring):
    """One button picture: a raised (or sunken) key with three dots."""
    pixels = canvas(BUTTON, BUTTON)
    fill(pixels, 1, 1, BUTTON - 2, BUTTON - 2, face)
    light, dark = (SHADOW, WHITE) if sunken else (WHITE, BLACK)
    for i in range(BUTTON):
        pixels[0][i] = light
        pixels[i][0] = light
        pixels[BUTTON - 1][i] = dark
        pixels[i][BUTTON - 1] = dark
    if not sunken:
        for i in range(1, BUTTON - 1):
            pixels[BUTTON - 2][i] = SHADOW
            pixels[i][BUTTON - 2] = SHADOW
    shift = 1 if sunken else 0
    for dot in range(3):
        fill(pixels, 6 + 5 * dot + shift, 14 + shift, 2, 2, BLACK)
    if ring:
        for i in range(2, BUTTON - 2):
            for edge in (2, BUTTON - 3):
                pixels[edge][i] = RING
                pixels[i][edge] = RING
    return pixels


def button_strip():
    states = [key(FACE, False, False), key(HOVER, False, False), key(FACE, True, False),
              key(FACE, False, True)]
    return [sum((state[y] for state in states), []) for y in range(BUTTON)]


def info_picture():
    width, height = 37, 39
    pixels = canvas(width, height)
    cx, cy, radius = 18, 19, 16.5
    for y in range(height):
        for x in range(width):
            distance = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
            if distance <= radius:
                pixels[y][x] = BLUE if distance < radius - 1.2 else DARK_BLUE
    fill(pixels, 16, 9, 5, 4, WHITE)
    fill(pixels, 16, 15, 5, 14, WHITE)
    fill(pixels, 14, 27, 9, 2, WHITE)
    return pixels


def emblem():
    size = 33
    pixels = canvas(size, size)
    fill(pixels, 1, 1, size - 2, size - 2, DARK_BLUE)
    for corner_x, corner_y in ((1, 1), (size - 2, 1), (1, size - 2), (size - 2, size - 2)):
        pixels[corner_y][corner_x] = KEY
    glyph(pixels, "B", 5, 4, WHITE, scale=2)
    glyph(pixels, "E", 18, 4, WHITE, scale=2)
    fill(pixels, 5, 22, 23, 3, YELLOW)
    for column in range(4):
        fill(pixels, 5 + 6 * column, 27, 5, 2, WHITE)
    return pixels


def bmp_bytes(pixels):
    """A 24-bit BMP: file header, info header, rows from the bottom padded to 4 bytes."""
    height, width = len(pixels), len(pixels[0])
    padding = (4 - width * 3 % 4) % 4
    data = bytearray()
    for line in reversed(pixels):
        for r, g, b in line:
            data += bytes((b, g, r))
        data += bytes(padding)
    offset = 14 + 40
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    return header + info + bytes(data)


def main():
    default = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else default
    for name, pixels in (("DialogButton.bmp", button_strip()), ("DialogInfo.bmp", info_picture()),
                         ("AboutEmblem.bmp", emblem())):
        with open(os.path.join(folder, name), "wb") as out:
            out.write(bmp_bytes(pixels))


if __name__ == "__main__":
    main()
