#!/usr/bin/env python3
"""Draws the kiosk's built-in background picture (resources/main_bg.png): a deep navy-to-slate gradient
with a soft warm light from the top, in the house palette."""
import math
import sys

from make_menu_pictures import write_png

WIDTH, HEIGHT = 1024, 768
TOP = (18, 32, 58)       # midnight navy
BOTTOM = (44, 62, 80)    # slate
GLOW = (201, 162, 94)    # brass


def pixel(x, y):
    t = y / (HEIGHT - 1)
    base = [TOP[i] + (BOTTOM[i] - TOP[i]) * t for i in range(3)]
    dx, dy = (x - WIDTH / 2) / WIDTH, (y + 120) / HEIGHT
    glow = max(0.0, 0.22 - math.hypot(dx, dy) * 0.28)
    return bytes(min(255, int(base[i] + (GLOW[i] - base[i]) * glow)) for i in range(3))


def png(path):
    rows = b"".join(b"\x00" + b"".join(pixel(x, y) for x in range(WIDTH)) for y in range(HEIGHT))
    write_png(path, rows, WIDTH, HEIGHT)


if __name__ == "__main__":
    png(sys.argv[1] if len(sys.argv) > 1 else "resources/main_bg.png")
