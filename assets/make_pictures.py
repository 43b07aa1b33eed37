#!/usr/bin/env python3
"""Draws the window's two pictures beside this script, each in two files: logo.png and face.png
for a screen of ordinary density, logo@2x.png and face@2x.png with twice as many pixels each
way for a high-density one.

Only the standard library is used: shapes are signed distance functions, each pixel's coverage
is taken from the distance at its centre (one pixel of soft edge), shapes are laid over one
another with the "over" rule, and the result is written as an 8-bit RGBA PNG with zlib.
Run it again after changing a shape; the output is the same on every run.
"""

import math
import os
import struct
import zlib

SIZE = 400
# The pictures are drawn at SIZE and stored at their display width: the window shows both 100 px
# wide, and a picture stored at that width loads several times faster than a larger one that has
# to be resampled while the window is built. At a display scale above 100 % the window covers
# more device pixels than that; it takes the @2x file then, drawn from the same SIZE rendering,
# so that a picture shown 100 px wide is never enlarged up to 200 %.
STORED_SIZE = 100
HIGH_DENSITY_SIZE = 2 * STORED_SIZE
HERE = os.path.dirname(os.path.abspath(__file__))


# --- canvas -----------------------------------------------------------------------------------

class Canvas:
    """Straight (not premultiplied) RGBA in floats from 0 to 1, transparent at first.

    Shapes are given in drawing units; `scale` pixels make one unit, so the same drawing can be
    rendered at any size."""

    def __init__(self, size, scale=1.0):
        self.size = size
        self.scale = scale
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(size * size)]

    def paint(self, sdf, colour, box, opacity=1.0):
        """Lays `colour` (a fixed RGB triple or a function of x, y) over the canvas where `sdf`
        is negative, within the bounding box (x0, y0, x1, y1); all in drawing units."""
        s = self.scale
        x0, y0 = (max(0, min(self.size, int(v * s))) for v in box[:2])
        x1, y1 = (max(0, min(self.size, math.ceil(v * s))) for v in box[2:])
        for y in range(y0, y1):
            cy = (y + 0.5) / s
            for x in range(x0, x1):
                cx = (x + 0.5) / s
                cover = 0.5 - sdf(cx, cy) * s
                if cover <= 0.0:
                    continue
                a = min(1.0, cover) * opacity
                rgb = colour(cx, cy) if callable(colour) else colour
                self._over(y * self.size + x, rgb, a)

    def _over(self, index, rgb, a):
        dst = self.px[index]
        out_a = a + dst[3] * (1.0 - a)
        if out_a <= 0.0:
            return
        for c in range(3):
            dst[c] = (rgb[c] * a + dst[c] * dst[3] * (1.0 - a)) / out_a
        dst[3] = out_a

    def reduced(self, size):
        """A copy `size` pixels wide: each pixel the average of the block it covers, weighted by
        alpha so that transparent pixels lend no colour to the edges."""
        factor = self.size // size
        assert factor * size == self.size
        small = Canvas(size)
        for y in range(size):
            for x in range(size):
                total = [0.0, 0.0, 0.0, 0.0]
                for dy in range(factor):
                    for dx in range(factor):
                        r, g, b, a = self.px[(y * factor + dy) * self.size + x * factor + dx]
                        total[0] += r * a
                        total[1] += g * a
                        total[2] += b * a
                        total[3] += a
                if total[3] > 0.0:
                    small.px[y * size + x] = [total[0] / total[3], total[1] / total[3],
                                              total[2] / total[3], total[3] / (factor * factor)]
        return small

    def write_png(self, path):
        rows = bytearray()
        for y in range(self.size):
            rows.append(0)  # filter type "none"
            for x in range(self.size):
                r, g, b, a = self.px[y * self.size + x]
                if a <= 0.0:
                    rows += b"\0\0\0\0"  # fully transparent pixels carry no colour
                    continue
                rows += bytes(max(0, min(255, round(v * 255.0))) for v in (r, g, b, a))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        header = struct.pack(">IIBBBBB", self.size, self.size, 8, 6, 0, 0, 0)
        png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
               chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))
        with open(path, "wb") as out:
            out.write(png)


# --- shapes (signed distance in pixels: negative inside) ---------------------------------------

def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ellipse(cx, cy, rx, ry):
    def sdf(x, y):
        px, py = (x - cx) / rx, (y - cy) / ry
        k0 = math.hypot(px, py)
        k1 = math.hypot(px / rx, py / ry)
        return k0 * (k0 - 1.0) / k1 if k1 > 0.0 else -min(rx, ry)
    return sdf


def capsule(ax, ay, bx, by, r):
    """A line segment from a to b, thickened to radius r with round ends."""
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy

    def sdf(x, y):
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
        return math.hypot(x - ax - t * dx, y - ay - t * dy) - r
    return sdf


def half_plane(nx, ny, offset):
    """Inside where nx·x + ny·y < offset; (nx, ny) has length 1."""
    return lambda x, y: nx * x + ny * y - offset


def intersect(*sdfs):
    return lambda x, y: max(f(x, y) for f in sdfs)


def subtract(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def union(*sdfs):
    return lambda x, y: min(f(x, y) for f in sdfs)


def rounded(sdf, r):
    return lambda x, y: sdf(x, y) - r


def ring(sdf, half_width):
    return lambda x, y: abs(sdf(x, y)) - half_width


def hex_rgb(text):
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (1, 3, 5))


def vertical_gradient(top, bottom, y0, y1):
    top, bottom = hex_rgb(top), hex_rgb(bottom)

    def colour(x, y):
        t = max(0.0, min(1.0, (y - y0) / (y1 - y0)))
        return tuple(a + (b - a) * t for a, b in zip(top, bottom))
    return colour


def mirror(sdf_factory):
    """The shape of the viewer's left side and its mirror image across the middle."""
    return sdf_factory(1), sdf_factory(-1)


# --- logo: two lungs with the airway tree and one highlighted nodule -------------------------

def lung(side):
    """side 1: the lung on the viewer's left; side -1: its mirror image on the right."""
    def at(x):
        return SIZE / 2 - side * (SIZE / 2 - x)

    body = ellipse(at(116), 218, 90, 158)
    inner_edge = half_plane(side * 1.0, 0.0, side * at(170))   # room for the trachea
    mediastinum = ellipse(200, 300, 54, 205)                   # widens downwards, as the heart
    diaphragm = ellipse(at(146), 428, 112, 66)                 # the domed base
    outline = subtract(subtract(intersect(body, inner_edge), mediastinum), diaphragm)
    return rounded(outline, 9)


def logo_canvas(pixels):
    """The logo rendered `pixels` wide (drawn in units of a SIZE-wide picture)."""
    canvas = Canvas(pixels, pixels / SIZE)
    lungs = mirror(lung)
    lung_colour = vertical_gradient("#37C0B8", "#1E6FB0", 70, 370)
    for shape in lungs:
        canvas.paint(shape, lung_colour, (0, 0, SIZE, SIZE))

    # The airway: trachea, the two main bronchi and a few branches into each lung, drawn in a
    # pale tint so that they read as a tree carved into the lungs.
    airway_dark = hex_rgb("#16406F")
    canvas.paint(capsule(200, 34, 200, 156, 11), airway_dark, (180, 15, 220, 180))
    for side in (1, -1):
        def at(x, side=side):
            return 200 - side * (200 - x)
        canvas.paint(capsule(200, 156, at(152), 196, 11), airway_dark, (130, 135, 270, 215))

        pale = hex_rgb("#E6FAF8")
        branches = [
            (at(152), 196, at(118), 150, 6.5),
            (at(152), 196, at(104), 240, 6.5),
            (at(152), 196, at(140), 292, 6.5),
            (at(118), 150, at(98), 120, 4.5),
            (at(104), 240, at(74), 262, 4.5),
            (at(140), 292, at(118), 330, 4.5),
            (at(140), 292, at(158), 326, 4.5),
        ]
        for ax, ay, bx, by, r in branches:
            box = (min(ax, bx) - r - 2, min(ay, by) - r - 2, max(ax, bx) + r + 2,
                   max(ay, by) + r + 2)
            canvas.paint(capsule(ax, ay, bx, by, r), pale, box, opacity=0.9)
        canvas.paint(circle(at(152), 196, 11), airway_dark, (120, 170, 280, 225))

    # The nodule: a warm dot in the right lung (viewer's right), with a white halo and a thin
    # ring around it so that it stays visible at 100 px.
    nx, ny = 290, 216
    canvas.paint(circle(nx, ny, 32), hex_rgb("#FFFFFF"), (250, 176, 330, 256), opacity=0.55)
    canvas.paint(ring(circle(nx, ny, 32), 3.5), hex_rgb("#FFFFFF"), (250, 176, 330, 256))
    canvas.paint(circle(nx, ny, 21), hex_rgb("#F28C28"), (265, 191, 315, 241))
    canvas.paint(circle(nx - 6, ny - 7, 6), hex_rgb("#FFD39A"), (275, 198, 295, 218),
                 opacity=0.8)
    return canvas


def write_both_densities(canvas, name):
    """Writes `name`.png and `name`@2x.png beside this script, each reduced from `canvas`."""
    canvas.reduced(STORED_SIZE).write_png(os.path.join(HERE, name + ".png"))
    canvas.reduced(HIGH_DENSITY_SIZE).write_png(os.path.join(HERE, name + "@2x.png"))


def draw_logo():
    write_both_densities(logo_canvas(SIZE), "logo")


# --- face: a neutral head-and-shoulders avatar in a circle -----------------------------------

def draw_face():
    canvas = Canvas(SIZE)
    c = SIZE / 2
    disc = circle(c, c, 192)
    canvas.paint(disc, vertical_gradient("#DDEBF5", "#B8D3E8", 8, 392), (0, 0, SIZE, SIZE))

    figure = hex_rgb("#4F6F8F")
    shoulders = intersect(ellipse(c, 395, 150, 125), disc)
    canvas.paint(shoulders, figure, (0, 260, SIZE, SIZE))
    neck = intersect(capsule(c, 220, c, 290, 30), disc)
    canvas.paint(neck, figure, (150, 200, 250, 300))
    canvas.paint(circle(c, 160, 78), figure, (110, 70, 290, 250))

    canvas.paint(ring(disc, 4.0), hex_rgb("#7FA3C4"), (0, 0, SIZE, SIZE))
    write_both_densities(canvas, "face")


if __name__ == "__main__":
    draw_logo()
    draw_face()
