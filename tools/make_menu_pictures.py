#!/usr/bin/env python3
"""Draws the eight built-in pictures of the default main menu (resources/img-*.png), 400 x 300 each: a
navy-to-slate panel with a thin brass frame and a soft halo, and one simple brass and ivory glyph per
theme."""
import math
import os
import struct
import sys
import zlib

WIDTH, HEIGHT = 400, 300
NAVY = (18, 32, 58)
SLATE = (44, 62, 80)
BRASS = (201, 162, 94)
IVORY = (244, 239, 230)
SHADE = (150, 118, 64)  # brass in shadow, for second planes
CX, CY = 200, 150


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) <= width / 2


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def rounded(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        dx = max(x0 + r - x, 0, x - (x1 - r))
        dy = max(y0 + r - y, 0, y - (y1 - r))
        return dx * dx + dy * dy <= r * r
    return inside


def triangle(a, b, c):
    def side(p, q, x, y):
        return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])

    def inside(x, y):
        s1, s2, s3 = side(a, b, x, y), side(b, c, x, y), side(c, a, x, y)
        return (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)
    return inside


def both(f, g):
    return lambda x, y: f(x, y) and g(x, y)


def upper(f, limit):
    return lambda x, y: y <= limit and f(x, y)


def dome():  # plumora: a domed spa pavilion on its columns
    columns = [(rect(x, 140, x + 10, 200), IVORY) for x in (124, 158, 232, 266)]
    return [
        (upper(disc(CX, 132, 64), 132), BRASS),
        (both(ring(CX, 132, 46, 3), lambda x, y: y <= 132 and x < CX - 8), IVORY),
        (rect(CX - 2, 56, CX + 2, 70), BRASS),
        (disc(CX, 56, 5), IVORY),
        (rect(120, 132, 280, 140), SHADE),
        *columns,
        (rounded(182, 160, 218, 200, 16), SLATE),
        (rect(112, 200, 288, 208), IVORY),
        (rect(100, 210, 300, 218), SHADE),
    ]


def curtain():  # show: a stage with drawn-back curtains
    def left(x, y):
        if not 96 <= y <= 222:
            return False
        t = (y - 96) / 126
        return 104 <= x <= 192 - 70 * t ** 1.4 - 14 * math.sin(t * math.pi)

    def right(x, y):
        return left(2 * CX - x, y)

    def folds(x, y):
        return (left(x, y) or right(x, y)) and (x % 18) < 2.2
    return [
        (rect(104, 96, 296, 222), SLATE),
        (left, BRASS), (right, BRASS), (folds, SHADE),
        (rounded(96, 80, 304, 100, 4), IVORY),
        (rect(96, 222, 304, 230), SHADE),
        (disc(CX, 170, 7), IVORY),
    ]


def ball():  # sport: a ball with its seams
    inside = disc(CX, CY, 68)

    def seams(x, y):
        lines = abs(x - CX) <= 2 or abs(y - CY) <= 2
        arcs = abs(math.hypot(x - (CX - 118), y - CY) - 88) <= 2 or abs(math.hypot(x - (CX + 118), y - CY) - 88) <= 2
        return inside(x, y) and (lines or arcs)
    return [(inside, BRASS), (seams, NAVY), (ring(CX, CY, 68, 3), IVORY)]


def house():  # house: roof, walls, door and window
    return [
        (triangle((CX, 76), (112, 146), (288, 146)), BRASS),
        (rect(252, 88, 268, 126), SHADE),
        (rect(128, 146, 272, 222), IVORY),
        (rounded(184, 172, 216, 222, 5), NAVY),
        (rect(142, 160, 172, 188), SLATE),
        (rect(228, 160, 258, 188), SLATE),
        (rect(112, 222, 288, 228), SHADE),
    ]


def bus():  # transportation: a coach with windows and wheels
    windows = [(rounded(x, 118, x + 30, 148, 4), IVORY) for x in (134, 172, 210)]
    wheels = []
    for wx in (156, 248):
        wheels += [(disc(wx, 206, 20), NAVY), (ring(wx, 206, 14, 4), BRASS), (disc(wx, 206, 5), IVORY)]
    return [
        (rounded(116, 104, 288, 206, 16), BRASS),
        *windows,
        (rounded(248, 118, 274, 180, 4), IVORY),
        (rect(116, 166, 288, 170), SHADE),
        (disc(280, 188, 5), IVORY),
        *wheels,
    ]


def golf():  # golf: the flag on the green, the hole and a ball
    return [
        (ellipse(CX, 218, 96, 16), SHADE),
        (ellipse(CX, 216, 84, 12), BRASS),
        (ellipse(CX, 214, 10, 4), NAVY),
        (rect(CX - 2, 76, CX + 2, 214), IVORY),
        (triangle((CX + 3, 78), (CX + 70, 100), (CX + 3, 122)), BRASS),
        (disc(246, 206, 7), IVORY),
    ]


def key():  # room upgrade: a room key under an upward chevron
    bow = disc(146, 162, 34)
    hole = disc(146, 162, 14)
    return [
        (lambda x, y: bow(x, y) and not hole(x, y), BRASS),
        (rect(176, 156, 292, 168), BRASS),
        (rect(252, 168, 262, 190), BRASS),
        (rect(272, 168, 282, 184), BRASS),
        (ring(146, 162, 24, 2.5), IVORY),
        (lambda x, y: triangle((236, 78), (206, 112), (266, 112))(x, y) and not
         triangle((236, 96), (218, 116), (254, 116))(x, y), IVORY),
    ]


def cloche():  # restaurant: a covered dish on its plate
    return [
        (ellipse(CX, 200, 112, 10), SHADE),
        (upper(ellipse(CX, 190, 88, 78), 190), BRASS),
        (both(ring(CX, 190, 62, 4), lambda x, y: y <= 172 and x < CX - 18), IVORY),
        (rounded(CX - 14, 104, CX + 14, 114, 4), IVORY),
        (disc(CX, 102, 7), IVORY),
        (rounded(96, 188, 304, 198, 5), IVORY),
    ]


PICTURES = {
    "img-plumora.png": dome,
    "img-show.png": curtain,
    "img-sport.png": ball,
    "img-house.png": house,
    "img-transportation.png": bus,
    "img-golf.png": golf,
    "img-roomupgrade.png": key,
    "img-restaurant.png": cloche,
}


def background(x, y):
    t = y / (HEIGHT - 1)
    base = [NAVY[i] + (SLATE[i] - NAVY[i]) * t for i in range(3)]
    halo = max(0.0, 0.16 - math.hypot(x - CX, y - CY) / 900)
    return [base[i] + (BRASS[i] - base[i]) * halo for i in range(3)]


def frame(x, y):
    outer = 10 <= x <= WIDTH - 11 and 10 <= y <= HEIGHT - 11
    inner = 12 <= x <= WIDTH - 13 and 12 <= y <= HEIGHT - 13
    return outer and not inner


def sample(shapes, x, y):
    colour = background(x, y)
    if frame(x, y):
        colour = list(BRASS)
    for inside, fill in shapes:
        if inside(x, y):
            colour = list(fill)
    return colour


def render(shapes):
    offsets = ((0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75))
    rows = []
    for y in range(HEIGHT):
        row = bytearray(b"\x00")
        for x in range(WIDTH):
            acc = [0.0, 0.0, 0.0]
            for ox, oy in offsets:
                c = sample(shapes, x + ox, y + oy)
                acc = [acc[i] + c[i] for i in range(3)]
            row += bytes(min(255, int(v / 4 + 0.5)) for v in acc)
        rows.append(bytes(row))
    return b"".join(rows)


def write_png(path, pixels, width=WIDTH, height=HEIGHT):
    """Writes 8-bit RGB rows, each starting with its filter byte, as a PNG file."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) +
                chunk(b"IEND", b""))


if __name__ == "__main__":
    folder = sys.argv[1] if len(sys.argv) > 1 else "resources"
    for name, motif in PICTURES.items():
        write_png(os.path.join(folder, name), render(motif()))
