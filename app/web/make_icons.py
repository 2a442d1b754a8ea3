#!/usr/bin/env python3
"""Draws the web game's home-screen icons: make_icons.py OUT_DIR.

icon-192.png and icon-512.png: a car of the game's first grades on a sky-blue rounded square.
icon-maskable-512.png: the same car smaller, on a square filled to its edges, so that a launcher
may cut any shape out of it (the car stays inside the middle circle of 80 % of the side).
"""
import math
import os
import struct
import sys
import zlib

SKY = (140, 189, 230)
BODY = (242, 153, 51)
CABIN = (230, 120, 40)
GLASS = (214, 236, 250)
TYRE = (38, 44, 56)
HUB = (200, 206, 214)
SHADOW = (108, 158, 204)


def box(px, py, cx, cy, hx, hy, radius):
    """Signed distance from a point to a rounded box (centre, half sizes, corner radius)."""
    qx = abs(px - cx) - hx + radius
    qy = abs(py - cy) - hy + radius
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def circle(px, py, cx, cy, r):
    return math.hypot(px - cx, py - cy) - r


# The car in units of a 1 x 1 picture: shapes drawn in order, each with its colour.
def car_shapes(u, v):
    return [
        (SHADOW, box(u, v, 0.5, 0.75, 0.36, 0.035, 0.035)),
        (CABIN, box(u, v, 0.47, 0.44, 0.2, 0.13, 0.09)),
        (GLASS, box(u, v, 0.40, 0.45, 0.075, 0.085, 0.04)),
        (GLASS, box(u, v, 0.56, 0.45, 0.075, 0.085, 0.04)),
        (BODY, box(u, v, 0.5, 0.6, 0.36, 0.1, 0.07)),
        (TYRE, circle(u, v, 0.3, 0.69, 0.085)),
        (TYRE, circle(u, v, 0.7, 0.69, 0.085)),
        (HUB, circle(u, v, 0.3, 0.69, 0.035)),
        (HUB, circle(u, v, 0.7, 0.69, 0.035)),
    ]


def draw(size, maskable):
    rows = []
    car_scale = 0.62 if maskable else 0.86
    for y in range(size):
        row = bytearray([0])  # PNG filter: none
        for x in range(size):
            px = (x + 0.5) / size
            py = (y + 0.5) / size
            if maskable:
                alpha = 1.0
            else:
                # A rounded square, its edge smoothed over one pixel.
                alpha = min(max(0.5 - box(px, py, 0.5, 0.5, 0.5, 0.5, 0.18) * size, 0.0), 1.0)
            colour = SKY
            if alpha > 0.0:
                u = 0.5 + (px - 0.5) / car_scale
                v = 0.5 + (py - 0.5) / car_scale
                for shape_colour, distance in car_shapes(u, v):
                    cover = min(max(0.5 - distance * size * car_scale, 0.0), 1.0)
                    if cover > 0.0:
                        colour = tuple(c + (s - c) * cover for c, s in zip(colour, shape_colour))
            row += bytes(round(c) for c in colour) + bytes([round(alpha * 255)])
        rows.append(bytes(row))
    return png(size, b"".join(rows))


def png(size, raw):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, size, maskable in (("icon-192.png", 192, False), ("icon-512.png", 512, False),
                                 ("icon-maskable-512.png", 512, True)):
        with open(os.path.join(out, name), "wb") as file:
            file.write(draw(size, maskable))


if __name__ == "__main__":
    main()
