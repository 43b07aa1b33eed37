#!/usr/bin/env python3
"""Draws the program's icon from the logo: PNGs at the desktop's usual sizes and one Windows .ico
that holds several of them, all in icons/ beside this script.

The logo is rendered once at a size that every icon size divides, and each icon is an
alpha-weighted box reduction of it, so edges stay soft and no icon is resampled twice. Only the
standard library is used; the output is the same on every run.
"""

import os
import struct

from make_pictures import HERE, logo_canvas

PNG_SIZES = (16, 24, 32, 48, 64, 128, 256)
ICO_SIZES = (16, 24, 32, 48, 64, 256)
RENDER_SIZE = 768  # a multiple of every size above
OUT = os.path.join(HERE, "icons")


def bitmap_entry(canvas):
    """A 32-bit BGRA device-independent bitmap as an icon stores it: the header counts the
    height twice (colour rows, then the 1-bit mask), rows go bottom-up, and the mask is all
    zeros because the alpha channel decides what shows."""
    size = canvas.size
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = bytearray()
    for y in reversed(range(size)):
        for x in range(size):
            r, g, b, a = canvas.px[y * size + x]
            if a <= 0.0:
                pixels += b"\0\0\0\0"
                continue
            pixels += bytes(max(0, min(255, round(v * 255.0))) for v in (b, g, r, a))
    mask_row = ((size + 31) // 32) * 4
    return header + bytes(pixels) + bytes(mask_row * size)


def write_ico(path, canvases):
    """Small sizes as bitmaps, which every Windows version and every resource tool reads; the
    256-pixel image as PNG, the form Windows expects at that size."""
    images = []
    for canvas in canvases:
        if canvas.size >= 256:
            png_path = os.path.join(OUT, "pelmira-%d.png" % canvas.size)
            with open(png_path, "rb") as source:
                images.append(source.read())
        else:
            images.append(bitmap_entry(canvas))
    offset = 6 + 16 * len(images)
    directory = struct.pack("<HHH", 0, 1, len(images))
    for canvas, data in zip(canvases, images):
        side = canvas.size % 256  # 0 stands for 256
        directory += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(path, "wb") as out:
        out.write(directory + b"".join(images))


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    big = logo_canvas(RENDER_SIZE)
    icons = {size: big.reduced(size) for size in PNG_SIZES}
    for size, canvas in icons.items():
        canvas.write_png(os.path.join(OUT, "pelmira-%d.png" % size))
    write_ico(os.path.join(OUT, "pelmira.ico"), [icons[size] for size in ICO_SIZES])
