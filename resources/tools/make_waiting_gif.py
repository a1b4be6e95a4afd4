#!/usr/bin/env python3
"""Draws the busy animation: twelve dots on a ring, one bright dot going round
with a fading tail, as a looping 54 x 54 GIF on a transparent background.

    resources/tools/make_waiting_gif.py resources/bundle/GuiPublic/Gif/Waiting.gif
"""
import math
import struct
import sys

SIZE = 54
DOTS = 12
FRAME_DELAY_CS = 8  # hundredths of a second
# Index 0 is transparent; then white at falling strengths (as grey levels
# over the busy dialog's dark panel).
PALETTE = [(0, 0, 0), (255, 255, 255), (214, 214, 214), (172, 172, 172), (130, 130, 130), (96, 96, 96)]


def lzw(indices, min_code_size):
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    out, bits, nbits = bytearray(), 0, 0

    def emit(code, size):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    size = min_code_size + 1
    table = {(i,): i for i in range(clear)}
    next_code = end + 1
    emit(clear, size)
    prefix = ()
    for index in indices:
        candidate = prefix + (index,)
        if candidate in table:
            prefix = candidate
            continue
        emit(table[prefix], size)
        if next_code < 4096:
            table[candidate] = next_code
            next_code += 1
            if next_code > (1 << size) and size < 12:
                size += 1
        else:
            emit(clear, size)
            size = min_code_size + 1
            table = {(i,): i for i in range(clear)}
            next_code = end + 1
        prefix = (index,)
    if prefix:
        emit(table[prefix], size)
    emit(end, size)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def frame(step):
    pixels = [0] * (SIZE * SIZE)
    centre, ring, radius = (SIZE - 1) / 2, 19, 4.2
    for dot in range(DOTS):
        angle = 2 * math.pi * dot / DOTS - math.pi / 2
        cx, cy = centre + ring * math.cos(angle), centre + ring * math.sin(angle)
        behind = (step - dot) % DOTS
        colour = min(1 + behind, len(PALETTE) - 1)
        for y in range(int(cy - radius) - 1, int(cy + radius) + 2):
            for x in range(int(cx - radius) - 1, int(cx + radius) + 2):
                if (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius:
                    pixels[y * SIZE + x] = colour
    return pixels


def main(path):
    colour_bits = 3  # an eight-entry table
    table = PALETTE + [(0, 0, 0)] * ((1 << colour_bits) - len(PALETTE))
    data = bytearray(b"GIF89a")
    data += struct.pack("<HHBBB", SIZE, SIZE, 0x80 | (colour_bits - 1), 0, 0)
    for r, g, b in table:
        data += bytes((r, g, b))
    data += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"  # loop for ever
    for step in range(DOTS):
        data += b"\x21\xF9\x04" + struct.pack("<BHBB", 0x09, FRAME_DELAY_CS, 0, 0)
        data += b"\x2C" + struct.pack("<HHHHB", 0, 0, SIZE, SIZE, 0)
        encoded = lzw(frame(step), colour_bits)
        data.append(colour_bits)
        for start in range(0, len(encoded), 255):
            block = encoded[start:start + 255]
            data.append(len(block))
            data += block
        data.append(0)
    data += b"\x3B"
    with open(path, "wb") as out:
        out.write(data)


if __name__ == "__main__":
    main(sys.argv[1])
