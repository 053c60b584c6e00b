#!/usr/bin/env python3
"""Draws the stand-in server's avatar pictures: a helmet with its visor and peak on a round badge, one colour
pair for each avatar, as 192 x 192 PNG files in content/server/avatars/.

    tools/make_avatars.py

Run it from the project's root after a change to the list below.
"""

import math
import pathlib
import struct
import zlib

SIZE = 192
SAMPLES = 4  # per axis, for smooth edges
OUTPUT = pathlib.Path("content/server/avatars")

# name: (badge, helmet, stripe), colours as 0xRRGGBB
AVATARS = {
    "Avatar1": (0x2F6FB0, 0xFF6A1A, 0xFFFFFF),
    "Avatar2": (0xC8773A, 0xF2E2C4, 0x8C3B1E),
    "Avatar3": (0x2E7D5B, 0xF2B630, 0x1D2630),
    "Avatar4": (0x6B3FA0, 0x3EC4B0, 0xFFFFFF),
    "Avatar5": (0x8C2F39, 0xDCE3EA, 0xE5484D),
    "Avatar6": (0x1D3B4F, 0x3A8FE8, 0xF2B630),
}


def rgb(value):
    return ((value >> 16) & 255, (value >> 8) & 255, value & 255)


def inside_ellipse(x, y, cx, cy, rx, ry):
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def shade(x, y, badge, helmet, stripe):
    """The colour at a point of the unit square (y down), or None outside the badge."""
    if not inside_ellipse(x, y, 0.5, 0.5, 0.48, 0.48):
        return None
    # A helmet seen from its side, facing right: dome, chin guard, goggle opening and peak.
    top = 0.27 + (x - 0.5) * 0.18
    peak = 0.5 < x < 0.88 and top < y < top + 0.06
    goggle = 0.6 < x < 0.8 and 0.43 < y < 0.56 and inside_ellipse(x, y, 0.7, 0.495, 0.11, 0.075)
    lens = goggle and inside_ellipse(x, y, 0.72, 0.49, 0.07, 0.045)
    dome = inside_ellipse(x, y, 0.46, 0.5, 0.27, 0.26)
    chin = inside_ellipse(x, y, 0.6, 0.64, 0.22, 0.12) and x > 0.45
    arc = math.hypot(x - 0.46, y - 0.5)
    band = dome and 0.19 < arc < 0.225 and y < 0.56 and x < 0.62
    if lens:
        return (120, 170, 200)
    if goggle:
        return (24, 30, 38)
    if band:
        return rgb(stripe)
    if dome or chin or peak:
        light = 1.05 - 0.3 * max(0.0, (y - 0.3) / 0.45)
        return tuple(min(255, int(c * light)) for c in rgb(helmet))
    # The badge darkens a little towards its rim.
    return tuple(int(c * (1.0 - 0.25 * arc / 0.48)) for c in rgb(badge))


def draw(colours):
    rows = []
    for py in range(SIZE):
        row = bytearray([0])  # no filter
        for px in range(SIZE):
            total = [0, 0, 0, 0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) / SIZE
                    y = (py + (sy + 0.5) / SAMPLES) / SIZE
                    colour = shade(x, y, *colours)
                    if colour:
                        total[0] += colour[0]
                        total[1] += colour[1]
                        total[2] += colour[2]
                        total[3] += 255
            count = SAMPLES * SAMPLES
            alpha = total[3] // count
            covered = max(total[3] // 255, 1)
            row += bytes([total[0] // covered, total[1] // covered, total[2] // covered, alpha])
        rows.append(bytes(row))
    return b"".join(rows)


def png(pixels):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b"")


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for name, colours in AVATARS.items():
        (OUTPUT / f"{name}.png").write_bytes(png(draw(colours)))
        print(f"{OUTPUT / name}.png")


if __name__ == "__main__":
    main()
