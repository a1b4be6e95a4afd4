#!/usr/bin/env python3
"""Draws the play-window control images of the sample bundle: the mute
button's backdrop and the camera picture at the centre of the field-of-view
dial. Plain RGBA PNGs, written without any imaging library.

Usage: make_play_images.py BUNDLE_DIR
"""
import math
import os
import struct
import sys
import zlib


def png(path, width, height, pixel):
    rows = b""
    for y in range(height):
        rows += b"\x00" + b"".join(bytes(pixel(x + 0.5, y + 0.5)) for x in range(width))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9))
                  + chunk(b"IEND", b""))


def coverage(distance):
    """Alpha of a pixel whose centre lies distance pixels inside an edge."""
    return max(0.0, min(1.0, distance + 0.5))


def rounded_box(x, y, x0, y0, x1, y1, r):
    """Signed distance inside the rounded rectangle (positive inside)."""
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return r - math.hypot(x - cx, y - cy)


def back(x, y, scale=1):
    # A dark, slightly translucent rounded square behind the mute icon.
    a = coverage(rounded_box(x, y, 0, 0, 22 * scale, 22 * scale, 4 * scale))
    return (0x3A, 0x3A, 0x3A, round(200 * a))


def camera(x, y, scale):
    x, y = x / scale, y / scale
    # Body, lens ring and a small viewfinder on top, in a light blue-grey.
    body = coverage(rounded_box(x, y, 3, 8, 21, 20, 2))
    finder = coverage(rounded_box(x, y, 6, 5, 11, 9, 1))
    d = math.hypot(x - 12, y - 14)
    lens_outer = coverage(4.5 - d)
    lens_inner = coverage(2.5 - d)
    shape = max(body, finder)
    hole = lens_outer - lens_inner
    a = max(0.0, shape - hole)
    return (0xE6, 0xEE, 0xF5, round(255 * a))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    root = sys.argv[1]
    png(os.path.join(root, "VornDesk/Toolbar/Images/Public/Control/Toolbar/Back.png"), 22, 22, back)
    # Qt takes the double-size picture on screens of ratio 2.
    png(os.path.join(root, "VornDesk/Toolbar/Images/Public/Control/Toolbar/Back@2x.png"), 44, 44,
        lambda x, y: back(x, y, 2))
    png(os.path.join(root, "VornDesk/eMap/Images/eMap/CameraDraw.png"), 48, 48, lambda x, y: camera(x, y, 2))


if __name__ == "__main__":
    main()
