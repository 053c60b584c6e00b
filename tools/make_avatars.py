#!/usr/bin/env python3
"""Draws the stand-in server's avatar pictures: a helmet with its visor and peak on a round badge, as 192 x 192
PNG files in content/server/avatars/. The avatars that players are handed wear one stripe round the dome; each
stock rider's picture is its own, with a marking that no player's avatar has, so that a rival is told apart from
the player and from the other rivals at a glance.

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

# name: (badge, helmet, marking colour, marking), colours as 0xRRGGBB. The markings: "band" (a stripe round the
# dome, the players' own), "twin" (two thin ones), "crest" (a cap over the top), "split" (the lower half and the
# chin guard in the marking's colour), "star", "slash" (a broad stripe across the side) and "disc" (a roundel).
AVATARS = {
    "Avatar1": (0x2F6FB0, 0xFF6A1A, 0xFFFFFF, "band"),
    "Avatar2": (0xC8773A, 0xF2E2C4, 0x8C3B1E, "band"),
    "Avatar3": (0x2E7D5B, 0xF2B630, 0x1D2630, "band"),
    "Avatar4": (0x6B3FA0, 0x3EC4B0, 0xFFFFFF, "band"),
    "Avatar5": (0x8C2F39, 0xDCE3EA, 0xE5484D, "band"),
    "Avatar6": (0x1D3B4F, 0x3A8FE8, 0xF2B630, "band"),
    # The stock riders of content/server/quick_race.yaml, in their order there. A level's rides are ridden by
    # neighbours in that list, which therefore never share a marking.
    "Rider01": (0xC8773A, 0x3A8FE8, 0xFFFFFF, "twin"),
    "Rider02": (0x1F6F78, 0xF2E2C4, 0xE5484D, "crest"),
    "Rider03": (0x6B3FA0, 0xF2B630, 0x1D2630, "split"),
    "Rider04": (0x5E6B2A, 0xF7F7F7, 0xFF6A1A, "star"),
    "Rider05": (0x8C2F39, 0x262B33, 0xF2B630, "slash"),
    "Rider06": (0x2F6FB0, 0x9AD13B, 0x1D2630, "disc"),
    "Rider07": (0x9A6A1E, 0x262B33, 0x3EC4B0, "twin"),
    "Rider08": (0x9A6A1E, 0x3A8FE8, 0xFFFFFF, "crest"),
    "Rider09": (0x2E7D5B, 0xDCE3EA, 0x2F6FB0, "split"),
    "Rider10": (0x9C3573, 0x3EC4B0, 0xFFFFFF, "star"),
    "Rider11": (0x1D3B4F, 0xF27BB0, 0xFFFFFF, "slash"),
    "Rider12": (0xB0333A, 0xF2E2C4, 0x262B33, "disc"),
    "Rider13": (0x5E6B2A, 0xF2B630, 0xE5484D, "twin"),
    "Rider14": (0xB0333A, 0xA98BE8, 0xFFFFFF, "crest"),
    "Rider15": (0xB5542A, 0xF7F7F7, 0x9AD13B, "split"),
    "Rider16": (0xC8773A, 0x262B33, 0xF2B630, "star"),
    "Rider17": (0x6B3FA0, 0x9AD13B, 0x262B33, "slash"),
    "Rider18": (0x1F6F78, 0xFF6A1A, 0xF7F7F7, "disc"),
    "Rider19": (0x2F6FB0, 0xF2E2C4, 0xB0333A, "twin"),
    "Rider20": (0x5E6B2A, 0xF27BB0, 0x262B33, "crest"),
    "Rider21": (0x9C3573, 0xF2B630, 0x262B33, "split"),
    "Rider22": (0x1D3B4F, 0xDCE3EA, 0x3A8FE8, "star"),
    "Rider23": (0x9A6A1E, 0x3EC4B0, 0xFFFFFF, "slash"),
    "Rider24": (0x55708A, 0xE5484D, 0xF7F7F7, "disc"),
}


def rgb(value):
    return ((value >> 16) & 255, (value >> 8) & 255, value & 255)


def inside_ellipse(x, y, cx, cy, rx, ry):
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def star(x, y, cx, cy, radius):
    """Inside a five-pointed star with a point up, its inner corners at 0.4 of its radius."""
    corners = []
    for i in range(10):
        angle = math.pi * i / 5
        reach = radius if i % 2 == 0 else radius * 0.4
        corners.append((cx + reach * math.sin(angle), cy - reach * math.cos(angle)))
    inside = False
    for (ax, ay), (bx, by) in zip(corners, corners[1:] + corners[:1]):
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return inside


def marked(x, y, marking, dome, chin):
    """Whether the helmet's marking covers the point."""
    arc = math.hypot(x - 0.46, y - 0.5)
    side = dome and y < 0.56 and x < 0.62
    if marking == "band":
        return side and 0.19 < arc < 0.225
    if marking == "twin":
        return side and (0.145 < arc < 0.172 or 0.2 < arc < 0.227)
    if marking == "crest":
        return dome and y < 0.335 + (x - 0.46) * 0.12
    if marking == "split":
        return (dome or chin) and y > 0.57 - (x - 0.46) * 0.15
    if marking == "star":
        return dome and star(x, y, 0.39, 0.47, 0.13)
    if marking == "slash":
        return dome and 0.2 < x - 0.55 * (y - 0.5) - 0.2 < 0.3
    if marking == "disc":
        return dome and math.hypot(x - 0.39, y - 0.48) < 0.1
    raise ValueError(f"unknown marking {marking}")


def shade(x, y, badge, helmet, stripe, marking):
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
    if lens:
        return (120, 170, 200)
    if goggle:
        return (24, 30, 38)
    if marked(x, y, marking, dome, chin):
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
