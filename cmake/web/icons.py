#!/usr/bin/env python3
"""Draws the page's icons: a cluster of seven hexagonal cells, four of them lit, on the game's
night blue. Plain Python (zlib), antialiased from each pixel's distance to the cell edges.

usage: icons.py OUT_DIR
"""
import math
import struct
import sys
import zlib
from pathlib import Path

BACKGROUND = (0x1D, 0x22, 0x30)
LIT = (0xD8, 0xC8, 0x70)
UNLIT = (0x3A, 0x40, 0x50)
# Axial neighbours of the centre cell, then the centre; True where lit.
CELLS = [((0, 0), True), ((1, 0), True), ((0, 1), False), ((-1, 1), True),
         ((-1, 0), False), ((0, -1), True), ((1, -1), False)]


def hex_distance(px, py, cx, cy, r):
    """Signed distance from a point to a pointy-top regular hexagon of circumradius r."""
    x, y = abs(px - cx), abs(py - cy)
    k = math.sqrt(3) / 2  # the apothem over the circumradius
    return max(x - r * k, (x * 0.5 + y * k) - r * k)


def draw(size, content, rounded):
    """`content`: the share of the side the cluster spans (a maskable icon keeps to the middle)."""
    spacing = size * content / 5.2  # the cluster is about 5.2 cell radii wide
    radius = spacing * 0.9
    centres = []
    for (q, r), lit in CELLS:
        cx = size / 2 + spacing * math.sqrt(3) * (q + r / 2)
        cy = size / 2 + spacing * 1.5 * r
        centres.append((cx, cy, LIT if lit else UNLIT))
    corner = size * 0.18 if rounded else 0
    rows = []
    for j in range(size):
        row = bytearray([0])
        py = j + 0.5
        for i in range(size):
            px = i + 0.5
            colour = BACKGROUND
            for cx, cy, fill in centres:
                if abs(px - cx) > radius + 1 or abs(py - cy) > radius + 1:
                    continue
                cover = min(1.0, max(0.0, 0.5 - hex_distance(px, py, cx, cy, radius)))
                if cover > 0:
                    colour = tuple(round(b + (f - b) * cover) for b, f in zip(colour, fill))
            alpha = 255
            if corner:
                dx = max(corner - px, px - (size - corner), 0)
                dy = max(corner - py, py - (size - corner), 0)
                alpha = round(255 * min(1.0, max(0.0, 0.5 - (math.hypot(dx, dy) - corner))))
            row += bytes(colour) + bytes([alpha])
        rows.append(bytes(row))
    return png(size, size, b"".join(rows))


def png(width, height, raw):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


# name: (size, share of the side the cells span, rounded corners)
ICONS = {
    "favicon.png": (32, 0.98, True),
    "apple-touch-icon.png": (180, 0.8, False),
    "icon-192.png": (192, 0.86, True),
    "icon-512.png": (512, 0.86, True),
    "icon-maskable-512.png": (512, 0.62, False),
}


def main_into(out):
    out.mkdir(parents=True, exist_ok=True)
    for name, (size, content, rounded) in ICONS.items():
        (out / name).write_bytes(draw(size, content, rounded))


if __name__ == "__main__":
    main_into(Path(sys.argv[1]))
