#!/usr/bin/env python3
"""Draws the schedule editor's icons: a swatch per recording type in the
segment colour, and the remove, delete-all and copy glyphs, as 16 x 16 PNGs.

    resources/tools/make_schedule_icons.py resources/bundle/VornDesk
"""
import os
import struct
import sys
import zlib

SIZE = 16
TYPES = {
    "Continuous": (93, 128, 248),
    "Event": (197, 113, 45),
    "Command": (142, 212, 99),
    "EventCommand": (160, 170, 222),
}
GREY = (102, 102, 102)


def png(pixels):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def canvas():
    return [[(0, 0, 0, 0) for _ in range(SIZE)] for _ in range(SIZE)]


def fill(pixels, x0, y0, x1, y1, rgb):
    for y in range(y0, y1):
        for x in range(x0, x1):
            pixels[y][x] = rgb + (255,)


def swatch(rgb):
    pixels = canvas()
    fill(pixels, 2, 4, 14, 12, rgb)
    return pixels


def remove_one():
    # A bar with a minus under it.
    pixels = canvas()
    fill(pixels, 1, 3, 15, 7, GREY)
    fill(pixels, 4, 11, 12, 13, GREY)
    return pixels


def delete_all():
    # A bin.
    pixels = canvas()
    fill(pixels, 3, 2, 13, 4, GREY)
    fill(pixels, 6, 0, 10, 2, GREY)
    fill(pixels, 4, 5, 12, 6, GREY)
    fill(pixels, 4, 5, 5, 15, GREY)
    fill(pixels, 11, 5, 12, 15, GREY)
    fill(pixels, 4, 14, 12, 15, GREY)
    fill(pixels, 7, 7, 9, 13, GREY)
    return pixels


def copy():
    # Two overlapping sheets.
    pixels = canvas()
    for x0, y0 in ((1, 1), (6, 6)):
        fill(pixels, x0, y0, x0 + 9, y0 + 1, GREY)
        fill(pixels, x0, y0 + 8, x0 + 9, y0 + 9, GREY)
        fill(pixels, x0, y0, x0 + 1, y0 + 9, GREY)
        fill(pixels, x0 + 8, y0, x0 + 9, y0 + 9, GREY)
    return pixels


def write(path, pixels):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(png(pixels))


def main(root):
    for name, rgb in TYPES.items():
        write(os.path.join(root, "Schedule/Images/Public/Component/Schedule", name + ".png"), swatch(rgb))
    icons = os.path.join(root, "Icon/Images/Public/Icon")
    write(os.path.join(icons, "DeletePlan.png"), remove_one())
    write(os.path.join(icons, "Remove.png"), delete_all())
    write(os.path.join(icons, "Copy.png"), copy())


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "resources/bundle/VornDesk")
