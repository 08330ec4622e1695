#!/usr/bin/env python3
"""Pixel statistics of PNG pictures, for the window smoke test (no imaging library needed).

pngstats.py A.png            -> "W H distinct dominant_share"
pngstats.py A.png B.png      -> the same for A, then "differing_share" of A against B
"""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, 'rb').read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise SystemExit(f'{path}: not a PNG')
    pos, idat, w = 8, b'', None
    while pos < len(data):
        n, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b'IHDR':
            w, h, depth, ctype = struct.unpack('>IIBB', body[:10])
            if depth != 8 or ctype not in (2, 6):
                raise SystemExit(f'{path}: only 8-bit RGB or RGBA is read here')
            bpp = 3 if ctype == 2 else 4
        elif kind == b'IDAT':
            idat += body
        pos += 12 + n
    raw = zlib.decompress(idat)
    stride = w * bpp
    rows, prev = [], bytearray(stride)
    for y in range(h):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    px = [r[i:i + 3] for r in rows for i in range(0, stride, bpp)]
    return w, h, px


def stats(path):
    w, h, px = read_png(path)
    counts = {}
    for p in px:
        counts[p] = counts.get(p, 0) + 1
    return w, h, px, len(counts), max(counts.values()) / len(px)


a = stats(sys.argv[1])
print(a[0], a[1], a[3], f'{a[4]:.4f}')
if len(sys.argv) > 2:
    b = stats(sys.argv[2])
    if (a[0], a[1]) != (b[0], b[1]):
        print('1.0000')
    else:
        diff = sum(1 for p, q in zip(a[2], b[2]) if max(abs(x - y) for x, y in zip(p, q)) > 16)
        print(f'{diff / len(a[2]):.4f}')
