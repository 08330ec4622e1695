#!/usr/bin/env python3
"""Draws the promotion bar's logos (72 and 114 pixels square) as PNG files, one folder per app
id, with the standard library only:  python3 make_logos.py  (run in this folder)."""
import math
import os
import struct
import zlib

APPS = {
    # id: (background RGB, glyph)
    "air.com.cellblockstudio.ironhold3": ((46, 64, 96), "tower"),
    "air.com.cellblockstudio.dungeongate": ((92, 52, 40), "gate"),
    "air.com.cellblockstudio.harbourfort": ((28, 92, 92), "anchor"),
}


def inside_rounded(x, y, n, r):
    cx = min(max(x, r), n - 1 - r)
    cy = min(max(y, r), n - 1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def glyph(kind, u, v):
    """Whether the unit-square point (u, v) belongs to the glyph."""
    if kind == "tower":
        body = 0.35 <= u <= 0.65 and 0.35 <= v <= 0.85
        crown = 0.28 <= u <= 0.72 and 0.25 <= v <= 0.36 and int((u - 0.28) / 0.088) % 2 == 0
        door = 0.45 <= u <= 0.55 and 0.68 <= v <= 0.85
        return (body or crown) and not door
    if kind == "gate":
        arch = (u - 0.5) ** 2 + (v - 0.45) ** 2 <= 0.3 ** 2 and v <= 0.45
        frame = (0.2 <= u <= 0.8 and 0.45 <= v <= 0.85) or arch
        bars = int((u - 0.2) / 0.1) % 2 == 1
        return frame and bars or (frame and abs(v - 0.62) < 0.03)
    if kind == "anchor":
        ring = 0.004 <= (u - 0.5) ** 2 + (v - 0.22) ** 2 <= 0.01
        shaft = abs(u - 0.5) <= 0.04 and 0.28 <= v <= 0.8
        bar = abs(v - 0.36) <= 0.03 and 0.34 <= u <= 0.66
        arc = abs(math.hypot(u - 0.5, v - 0.5) - 0.3) <= 0.04 and v >= 0.6
        return ring or shaft or bar or arc
    return False


def png(n, bg, kind):
    rows = []
    radius = n * 0.18
    for y in range(n):
        row = bytearray([0])
        for x in range(n):
            if not inside_rounded(x, y, n, radius):
                row += bytes((0, 0, 0, 0))
            elif glyph(kind, (x + 0.5) / n, (y + 0.5) / n):
                row += bytes((240, 226, 196, 255))
            else:
                shade = 1.0 - 0.25 * y / n
                row += bytes((int(bg[0] * shade), int(bg[1] * shade), int(bg[2] * shade), 255))
        rows.append(bytes(row))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", n, n, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
            + chunk(b"IEND", b""))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for app_id, (bg, kind) in APPS.items():
        os.makedirs(os.path.join(here, app_id), exist_ok=True)
        for size in (72, 114):
            with open(os.path.join(here, app_id, "%d.png" % size), "wb") as f:
                f.write(png(size, bg, kind))


if __name__ == "__main__":
    main()
