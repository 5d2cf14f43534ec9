#!/usr/bin/env python3
"""Draws the drop-shadow pictures of the same-look baseline (same_look_list) into this folder.

Each is the soft shadow of a rounded box as the module draws it: the box's colour inside, fading
linearly to nothing over `spread` pixels either side of the box's edge, with ceil(spread) pixels
of margin around the box. The spread is the module's for a blur of 6 (6 * 0.57735 + 0.5, times
1.732, to the hundredth). A box long enough for two corners and the fall-off stands for any
longer box: a BorderImage stretches its middle row and column.

    bench/same_look/draw_shadows.py      # rewrites the PNG files next to it
"""
import math
import pathlib
import struct
import zlib

SPREAD = 6.87
HERE = pathlib.Path(__file__).resolve().parent

# name: (box width, box height, corner radius, alpha of the black shadow)
SHADOWS = {
    # A card: corners of 20, the usual shadow; 2 * ceil(20 + spread) + 1 pixels square.
    "card_shadow": (55, 55, 20.0, 0x29),
    # The round back button (35 px): the light shadow.
    "button_shadow": (35, 35, 17.5, 0x14),
    # The round completion mark (25 px): the usual shadow.
    "mark_shadow": (25, 25, 12.5, 0x29),
}


def rounded_box_distance(x, y, half_width, half_height, radius):
    qx = abs(x) - (half_width - radius)
    qy = abs(y) - (half_height - radius)
    return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - radius


def shadow_alphas(width, height, radius, alpha):
    margin = math.ceil(SPREAD)
    half_width, half_height = width / 2, height / 2
    radius = min(radius, half_width, half_height)
    rows = []
    for y in range(height + 2 * margin):
        row = []
        for x in range(width + 2 * margin):
            distance = rounded_box_distance(x + 0.5 - margin - half_width,
                                            y + 0.5 - margin - half_height,
                                            half_width, half_height, radius)
            cover = min(max((SPREAD - distance) / (2 * SPREAD), 0.0), 1.0)
            row.append(math.floor(alpha * cover + 0.5))
        rows.append(row)
    return rows


def write_png(path, rows):
    """Black pixels of the given alphas, 8-bit grey and alpha."""
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\0" + bytes(v for a in row for v in (0, a)) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 4, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                     + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


for name, (width, height, radius, alpha) in SHADOWS.items():
    write_png(HERE / f"{name}.png", shadow_alphas(width, height, radius, alpha))
