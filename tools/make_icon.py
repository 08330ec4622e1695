#!/usr/bin/env python3
"""Draws the desktop game's icon (a cell door with bars on stone, rounded square) as PNG files
at the given sizes, with the standard library only:
    python3 tools/make_icon.py OUT_DIR [SIZE ...]      (default sizes: 256)
writes OUT_DIR/ironhold-SIZE.png."""
import os
import struct
import sys
import zlib


def inside_rounded(x, y, n, r):
    cx = min(max(x, r), n - 1 - r)
    cy = min(max(y, r), n - 1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def colour(u, v):
    """The icon's colour at the unit-square point (u, v)."""
    door = 0.28 <= u <= 0.72 and 0.2 <= v <= 0.9
    arch = (u - 0.5) ** 2 + (v - 0.3) ** 2 <= 0.22 ** 2 and v < 0.3
    if door or arch:
        bar = abs(((u - 0.28) / 0.088) % 1 - 0.5) < 0.18 and 0.36 <= u <= 0.64
        cross = abs(v - 0.55) < 0.025
        if bar or cross:
            return (70, 62, 58)       # rusty iron
        light = 1.0 - 0.5 * abs(u - 0.5) - 0.3 * v
        return (int(236 * light), int(196 * light), int(120 * light))  # the warm light behind
    shade = 1.0 - 0.3 * v
    brick = (int(v * 8) % 2 == 0) ^ (int(u * 5 + (0.5 if int(v * 8) % 2 else 0)) % 2 == 0)
    g = 104 if brick else 92
    return (int(g * shade), int((g + 6) * shade), int((g + 14) * shade))  # cold stone


def png(n):
    rows = []
    radius = n * 0.18
    for y in range(n):
        row = bytearray([0])
        for x in range(n):
            if not inside_rounded(x, y, n, radius):
                row += bytes((0, 0, 0, 0))
            else:
                row += bytes(colour((x + 0.5) / n, (y + 0.5) / n) + (255,))
        rows.append(bytes(row))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", n, n, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
            + chunk(b"IEND", b""))


def main(argv):
    if not argv:
        print(__doc__, file=sys.stderr)
        return 2
    out, sizes = argv[0], [int(s) for s in argv[1:]] or [256]
    os.makedirs(out, exist_ok=True)
    for n in sizes:
        with open(os.path.join(out, "ironhold-%d.png" % n), "wb") as f:
            f.write(png(n))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
