#!/usr/bin/env python3
"""Draws the program icon, a speaker with sound waves, and writes it where each platform wants it:
  src/resources/ProgramIconData.inc   the 32 x 32 picture as a C++ table (the Linux forms' window icon);
  src/resources/tarnwick.ico          16, 32, 48 and 256 px images for the Windows program;
  data/icons/hicolor/                 SVG (scalable) and PNG at 16 to 256 px for the desktop.
The glyph is drawn on a 32-unit grid and scaled. Standard library only. Run it again only when
the picture changes; the outputs are committed."""
import math
import struct
import zlib
from pathlib import Path

GRID = 32
PNG_SIZES = (16, 32, 48, 64, 128, 256)
ICO_SIZES = (16, 32, 48, 256)
root = Path(__file__).resolve().parent.parent
resources = root / "src" / "resources"
hicolor = root / "data" / "icons" / "hicolor"

# The speaker: a magnet box on the left and a cone opening to the right; three arcs of waves.
MAGNET = (6.0, 12.0, 11.0, 19.0)  # left, top, right, bottom
CONE_X = (11.0, 18.0)
CONE_HALF = (4.0, 9.0)
CENTRE_Y = 15.5
WAVE_CENTRE = (15.0, 15.5)
WAVE_RADII = (7.5, 11.5, 15.0)
WAVE_HALF_WIDTH = 1.1
WAVE_ANGLE = 0.8
WAVE_RGB = (30, 120, 220)


def inside_speaker(x, y):
    if MAGNET[0] <= x <= MAGNET[2] and MAGNET[1] <= y <= MAGNET[3]:
        return True
    if CONE_X[0] <= x <= CONE_X[1]:
        half = CONE_HALF[0] + (x - CONE_X[0]) * (CONE_HALF[1] - CONE_HALF[0]) / (CONE_X[1] - CONE_X[0])
        return abs(y - CENTRE_Y) <= half
    return False


def speaker_rgb(y):
    # Dark slate, a little lighter towards the bottom.
    shade = 60 + int(90 * (y / GRID))
    return shade // 3, shade // 2, shade


def wave_alpha(x, y):
    dx, dy = x - WAVE_CENTRE[0], y - WAVE_CENTRE[1]
    r = math.hypot(dx, dy)
    if dx <= 0 or abs(math.atan2(dy, dx)) > WAVE_ANGLE:
        return 0.0
    best = 0.0
    for radius in WAVE_RADII:
        best = max(best, max(0.0, 1.0 - abs(r - radius) / WAVE_HALF_WIDTH))
    return best


def sample(x, y):
    """The colour at a point of the grid as (a, r, g, b), alpha 0.0 to 1.0."""
    if inside_speaker(x, y):
        return (1.0,) + speaker_rgb(math.floor(y))
    a = wave_alpha(x, y)
    return (a,) + WAVE_RGB if a > 0 else (0.0, 0, 0, 0)


def render(size):
    """Rows of (a, r, g, b) bytes. At the grid's own size one sample a pixel, as the icon has
    always been drawn; other sizes average 4 x 4 samples, so small ones stay smooth."""
    samples = 1 if size == GRID else 4
    scale = GRID / size
    pixels = []
    for py in range(size):
        for px in range(size):
            a_sum = r_sum = g_sum = b_sum = 0.0
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples) * scale
                    y = (py + (sy + 0.5) / samples) * scale
                    a, r, g, b = sample(x, y)
                    a_sum += a
                    r_sum += a * r
                    g_sum += a * g
                    b_sum += a * b
            if a_sum == 0:
                pixels.append((0, 0, 0, 0))
                continue
            alpha = int(255 * a_sum / (samples * samples))
            pixels.append((alpha, round(r_sum / a_sum), round(g_sum / a_sum), round(b_sum / a_sum)))
    return pixels


def png(size, pixels):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    rows = [b"".join(struct.pack("BBBB", r, g, b, a) for (a, r, g, b) in pixels[y * size:(y + 1) * size])
            for y in range(size)]
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    # One filter for every row, whichever compresses best: the large pictures' gradients
    # shrink by a third with the row above subtracted.
    data = min((zlib.compress(filtered(rows, kind), 9) for kind in range(5)), key=len)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", data) + chunk(b"IEND", b"")


def filtered(rows, kind):
    """The rows of 4-byte pixels under one of PNG's five filters, each behind its kind byte."""
    out = bytearray()
    above = bytes(len(rows[0]))
    for row in rows:
        out.append(kind)
        for i, value in enumerate(row):
            left = row[i - 4] if i >= 4 else 0
            up = above[i]
            corner = above[i - 4] if i >= 4 else 0
            out.append((value - predictor(kind, left, up, corner)) & 0xFF)
        above = row
    return bytes(out)


def predictor(kind, left, up, corner):
    if kind == 0:
        return 0
    if kind == 1:
        return left
    if kind == 2:
        return up
    if kind == 3:
        return (left + up) // 2
    guess = left + up - corner  # Paeth
    near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))
    return near[2]


def ico_bitmap(size, pixels):
    # BITMAPINFOHEADER (twice the height: picture and mask), BGRA rows bottom-up, then the AND
    # mask, all clear since the alpha channel decides.
    xor = b"".join(struct.pack("BBBB", b, g, r, a) for row in reversed(range(size))
                   for (a, r, g, b) in pixels[row * size:(row + 1) * size])
    mask_row = ((size + 31) // 32) * 4
    mask = bytes(mask_row * size)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    return header + xor + mask


def ico(images):
    # The 16 and 32 px images, the ones a window takes at the usual screen density, stay
    # bitmaps, which every reader of .ico files understands without a PNG decoder. The larger
    # ones, which only the shell's bigger views show, are PNG, as Windows reads them since
    # Vista: a tenth of the bytes in the program file.
    blobs = [png(size, pixels) if size >= 48 else ico_bitmap(size, pixels) for size, pixels in images]
    offset = 6 + 16 * len(images)
    directory = struct.pack("<HHH", 0, 1, len(images))
    for (size, _), blob in zip(images, blobs):
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
    return directory + b"".join(blobs)


def svg():
    left, top, right, bottom = MAGNET
    c0, c1 = CONE_X
    h0, h1 = CONE_HALF
    cone = f"{c0},{CENTRE_Y - h0} {c1},{CENTRE_Y - h1} {c1},{CENTRE_Y + h1} {c0},{CENTRE_Y + h0}"
    top_rgb, bottom_rgb = speaker_rgb(0), speaker_rgb(GRID)
    cx, cy = WAVE_CENTRE
    arcs = []
    for radius in WAVE_RADII:
        x = cx + radius * math.cos(WAVE_ANGLE)
        dy = radius * math.sin(WAVE_ANGLE)
        arcs.append(f'    <path d="M {x:.3f},{cy - dy:.3f} A {radius},{radius} 0 0 1 {x:.3f},{cy + dy:.3f}"/>')
    return "\n".join([
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 32 32">',
        '  <defs>',
        '    <linearGradient id="slate" x1="0" y1="0" x2="0" y2="32" gradientUnits="userSpaceOnUse">',
        '      <stop offset="0" stop-color="#%02x%02x%02x"/>' % top_rgb,
        '      <stop offset="1" stop-color="#%02x%02x%02x"/>' % bottom_rgb,
        '    </linearGradient>',
        '  </defs>',
        f'  <rect x="{left}" y="{top}" width="{right - left}" height="{bottom - top}" fill="url(#slate)"/>',
        f'  <polygon points="{cone}" fill="url(#slate)"/>',
        '  <g fill="none" stroke="#%02x%02x%02x" stroke-width="%.1f" stroke-opacity="0.8">'
        % (WAVE_RGB + (WAVE_HALF_WIDTH * 2,)),
        *arcs,
        '  </g>',
        '</svg>',
        '',
    ])


def main():
    pictures = {size: render(size) for size in sorted(set(PNG_SIZES) | set(ICO_SIZES))}

    with open(resources / "ProgramIconData.inc", "w") as out:
        out.write("// Generated by scripts/make-icon.py: 32 x 32 pixels, 0xAARRGGBB, rows from the top.\n")
        icon = pictures[GRID]
        for row in range(GRID):
            values = icon[row * GRID:(row + 1) * GRID]
            out.write("    " + ", ".join("0x%02X%02X%02X%02Xu" % p for p in values) + ",\n")

    (resources / "tarnwick.ico").write_bytes(ico([(size, pictures[size]) for size in ICO_SIZES]))

    for size in PNG_SIZES:
        folder = hicolor / f"{size}x{size}" / "apps"
        folder.mkdir(parents=True, exist_ok=True)
        (folder / "tarnwick.png").write_bytes(png(size, pictures[size]))
    scalable = hicolor / "scalable" / "apps"
    scalable.mkdir(parents=True, exist_ok=True)
    (scalable / "tarnwick.svg").write_text(svg())


if __name__ == "__main__":
    main()
