#!/usr/bin/env python3
"""Draws the library's icon font: one simple glyph per private-use code point
the widgets ask for, written as a TrueType file.

Usage: make_icon_font.py OUTPUT.ttf
"""
import math
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

FAMILY = "Quellex"
UNITS_PER_EM = 1024
ASCENT = 896
DESCENT = 128
ADVANCE = 1024
STROKE = 96  # width of every drawn line
# Fixed, so that the same script always writes the same bytes.
TIMESTAMP = 3600 * 24 * 365 * 100


def signed_area(points):
    return sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1])) / 2


def contour(points, hole=False):
    """A closed outline: clockwise when filled, counter-clockwise for a hole."""
    points = [(round(x), round(y)) for x, y in points]
    clockwise = signed_area(points) < 0
    if clockwise == hole:
        points.reverse()
    return points


def rect(x0, y0, x1, y1):
    return [contour([(x0, y0), (x0, y1), (x1, y1), (x1, y0)])]


def circle_points(cx, cy, r, steps=48):
    return [(cx + r * math.cos(2 * math.pi * i / steps), cy + r * math.sin(2 * math.pi * i / steps))
            for i in range(steps)]


def disc(cx, cy, r):
    return [contour(circle_points(cx, cy, r))]


def ring(cx, cy, outer, inner):
    return [contour(circle_points(cx, cy, outer)), contour(circle_points(cx, cy, inner), hole=True)]


def bar(p, q, width=STROKE):
    """A straight line of the given width from p to q, with round ends."""
    (x0, y0), (x1, y1) = p, q
    length = math.hypot(x1 - x0, y1 - y0)
    nx, ny = -(y1 - y0) / length * width / 2, (x1 - x0) / length * width / 2
    body = contour([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)])
    return [body] + disc(x0, y0, width / 2) + disc(x1, y1, width / 2)


def polyline(*points):
    shapes = []
    for p, q in zip(points, points[1:]):
        shapes += bar(p, q)
    return shapes


def chevron(tip_x, toward_left, centre_y=384, half_height=224, depth=224):
    back_x = tip_x + depth if toward_left else tip_x - depth
    return polyline((back_x, centre_y + half_height), (tip_x, centre_y), (back_x, centre_y - half_height))


def magnifier(plus):
    cx, cy = 448, 448
    shapes = ring(cx, cy, 272, 272 - STROKE)
    shapes += bar((cx + 230, cy - 230), (cx + 400, cy - 400), STROKE + 16)
    shapes += rect(cx - 112, cy - STROKE // 2 + 8, cx + 112, cy + STROKE // 2 - 8)
    if plus:
        shapes += rect(cx - STROKE // 2 + 8, cy - 112, cx + STROKE // 2 - 8, cy + 112)
    return shapes


GLYPHS = {
    # Filter: a funnel.
    0xE61D: [contour([(176, 720), (848, 720), (584, 400), (584, 48), (440, 144), (440, 400)])],
    # First page: a bar and a chevron pointing left.
    0xE64E: rect(272, 144, 272 + STROKE, 624) + chevron(448, True),
    # Previous page.
    0xE64F: chevron(400, True),
    # Next page.
    0xE650: chevron(624, False),
    # Last page.
    0xE651: rect(752 - STROKE, 144, 752, 624) + chevron(576, False),
    # More: three dots.
    0xE6AC: disc(256, 384, 72) + disc(512, 384, 72) + disc(768, 384, 72),
    # Zoom in and zoom out: magnifiers with a plus and a minus.
    0xE6C7: magnifier(True),
    0xE6C8: magnifier(False),
    # Close: a cross.
    0xE6E7: bar((256, 128), (768, 640)) + bar((256, 640), (768, 128)),
}


def draw(shapes):
    pen = TTGlyphPen(None)
    for points in shapes:
        pen.moveTo(points[0])
        for point in points[1:]:
            pen.lineTo(point)
        pen.closePath()
    return pen.glyph()


def glyph_name(code_point):
    return "uni%04X" % code_point


def build(path):
    names = [".notdef", "space"] + [glyph_name(cp) for cp in sorted(GLYPHS)]
    notdef = [contour([(128, 0), (128, 768), (896, 768), (896, 0)]),
              contour([(208, 80), (208, 688), (816, 688), (816, 80)], hole=True)]
    outlines = {".notdef": notdef, "space": []}
    outlines.update({glyph_name(cp): shapes for cp, shapes in GLYPHS.items()})

    builder = FontBuilder(UNITS_PER_EM, isTTF=True)
    builder.font.recalcTimestamp = False
    builder.setupGlyphOrder(names)
    builder.setupCharacterMap({0x20: "space", **{cp: glyph_name(cp) for cp in GLYPHS}})
    builder.setupGlyf({name: draw(outlines[name]) for name in names})
    metrics = {}
    for name in names:
        xs = [x for points in outlines[name] for x, _ in points]
        metrics[name] = (ADVANCE, min(xs) if xs else 0)
    builder.setupHorizontalMetrics(metrics)
    builder.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT)
    builder.setupNameTable({"familyName": FAMILY, "styleName": "Regular",
                            "uniqueFontIdentifier": FAMILY + "-Regular",
                            "fullName": FAMILY + " Regular", "psName": FAMILY + "-Regular",
                            "version": "Version 1.000"})
    builder.setupOS2(sTypoAscender=ASCENT, sTypoDescender=-DESCENT, sTypoLineGap=0,
                     usWinAscent=ASCENT, usWinDescent=DESCENT, achVendID="TOVL")
    builder.setupPost()
    head = builder.font["head"]
    head.created = head.modified = TIMESTAMP
    builder.save(path)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build(sys.argv[1])
