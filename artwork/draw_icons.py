#!/usr/bin/env python3
"""Draws the window's pictures as PNG files: three 16 x 16 button pictures,
each with a greyed twin for the disabled state, the 32 x 32 program icon
in 16 colours (also as a Windows .ico) and the program icon at the icon
theme's usual sizes. Run it again after changing a picture."""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

PALETTE = {
    '.': None,
    'k': (0, 0, 0),
    'w': (255, 255, 255),
    'g': (128, 128, 128),
    'l': (192, 192, 192),
    'b': (0, 64, 224),
    'B': (0, 0, 128),
    'c': (0, 128, 128),
    'o': (128, 96, 0),
    'y': (255, 224, 96),
    'r': (192, 0, 0),
}

CONVERT = [
    "........kkkkkk..",
    "........kwwwwkk.",
    "........kwwwwkwk",
    "........kwwwwkkk",
    "........kwgggwwk",
    ".....b..kwwwwwwk",
    ".....bb.kwgggwwk",
    "bbbbbbbbkwwwwwwk",
    "bbbbbbbbbwgggwwk",
    "bbbbbbbbkwwwwwwk",
    ".....bb.kwgggwwk",
    ".....b..kwwwwwwk",
    "........kwgggwwk",
    "........kwwwwwwk",
    "........kkkkkkkk",
    "................",
]

SAVE = [
    "kkkkk...........",
    "kwwwkk..........",
    "kwggwkbbbbb.....",
    "kwwwwk....b.....",
    "kwggwk....b.....",
    "kwwwwk..bbbbb...",
    "kkkkkk...bbb....",
    "......kkkkbkkkkk",
    "......kcwwwwwwck",
    "......kcwgggwwck",
    "......kcwwwwwwck",
    "......kcccccccck",
    "......kccllllgck",
    "......kccllBlgck",
    "......kccllBlgck",
    "......kkkkkkkkkk",
]

PASTE = [
    "....kkkk........",
    ".kkkkllkkkk.....",
    ".koookkoook.....",
    ".kowwwwwwok.....",
    ".kowgggwwok.....",
    ".kowwwwwwok.....",
    ".kowggwwwok.....",
    ".kowwwwwwok.....",
    ".kowggb..kkkkkk.",
    ".kowwwbb.kwwwwkk",
    ".kobbbbbbkwgggwk",
    ".kowwwbb.kwwwwwk",
    ".koooob..kwgggwk",
    ".kkkkkk..kwwwwwk",
    ".........kwwwwwk",
    ".........kkkkkkk",
]


def png(path, width, height, pixels):
    """pixels: rows of (r, g, b, a) tuples."""
    raw = b''.join(b'\x00' + b''.join(struct.pack('4B', *p) for p in row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header)
                + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def from_grid(grid):
    assert len(grid) == 16 and all(len(r) == 16 for r in grid), grid
    return [[(0, 0, 0, 0) if PALETTE[c] is None else PALETTE[c] + (255,) for c in row] for row in grid]


def greyed(pixels):
    """The disabled look: every colour flattened to a light grey, dark lines
    kept a shade darker so the shape still reads."""
    out = []
    for row in pixels:
        line = []
        for r, g, b, a in row:
            if a == 0:
                line.append((0, 0, 0, 0))
                continue
            luma = (299 * r + 587 * g + 114 * b) // 1000
            v = 128 + luma * 96 // 255
            line.append((v, v, v, a))
        out.append(line)
    return out


def icon_colour(u, v):
    """The program icon at a point of its 32 x 32 design, in design units with
    (0, 0) at the top left corner: a compact disc with a page of track lines
    in front of it, in the 16 colours of the classic palette. None where the
    icon is transparent."""
    silver, grey, white, dark = (192, 192, 192), (128, 128, 128), (255, 255, 255), (0, 0, 0)
    teal, navy, blue = (0, 128, 128), (0, 0, 128), (0, 0, 255)
    # The page: 17..30 across, 14..31 down, one unit of outline, with the
    # top right corner folded.
    if 17 <= u < 30 and 14 <= v < 31:
        if 26 <= u and v < 18:
            beyond_fold = (u - 26) - (v - 14)
            if beyond_fold >= 0.5:
                return None
            if beyond_fold > -0.5 or v >= 17 or u < 27:
                return dark
        if u < 18 or u >= 29 or v < 15 or v >= 30:
            return dark
        for row, length in ((19, 7), (22, 9), (25, 6), (28, 8)):
            if row <= v < row + 1 and 19 <= u < 19 + length:
                return navy if u < 21 else blue
        return white
    d = math.hypot(u - 14, v - 14)
    if d > 13.5 or d <= 2.5:
        return None
    if d <= 4.5 or d > 12.6:
        return grey
    angle = math.atan2(v - 14, u - 14)
    if 3.0 < d < 12.0 and -2.4 < angle < -1.6:
        return white
    if 3.0 < d < 12.0 and 0.7 < angle < 1.2:
        return teal
    return silver


def program_icon(size=32, samples=1):
    """The icon drawn SIZE pixels square, each pixel the average of SAMPLES x
    SAMPLES points of the design; at 32 with one sample it is the 16-colour
    icon itself."""
    scale = 32 / size
    px = []
    for y in range(size):
        row = []
        for x in range(size):
            r = g = b = a = 0
            for sy in range(samples):
                for sx in range(samples):
                    colour = icon_colour((x + (sx + 0.5) / samples) * scale,
                                         (y + (sy + 0.5) / samples) * scale)
                    if colour is not None:
                        r, g, b, a = r + colour[0], g + colour[1], b + colour[2], a + 1
            if a == 0:
                row.append((0, 0, 0, 0))
            else:
                # Colours averaged over the covered points only, so edges do not darken.
                row.append((round(r / a), round(g / a), round(b / a), round(255 * a / samples ** 2)))
        px.append(row)
    return px


# The 16 colours of the classic VGA palette, in Windows' order.
VGA = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]


def ico(path, pixels):
    """A Windows icon file with one 16-colour 32 x 32 image, for the resource file."""
    size = len(pixels)
    palette = b''.join(struct.pack('4B', b, g, r, 0) for r, g, b in VGA)
    xor = bytearray()
    mask = bytearray()
    mask_row = (size + 31) // 32 * 4
    for row in reversed(pixels):
        indices = [VGA.index((r, g, b)) if a else 0 for r, g, b, a in row]
        for x in range(0, size, 2):
            xor.append(indices[x] << 4 | indices[x + 1])
        bits = bytearray(mask_row)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
    image = header + palette + bytes(xor) + bytes(mask)
    entry = struct.pack('<BBBBHHII', size, size, 16, 0, 1, 4, len(image), 6 + 16)
    with open(path, 'wb') as f:
        f.write(struct.pack('<HHH', 0, 1, 1) + entry + image)


HICOLOR_SIZES = (16, 24, 32, 48, 64, 128, 256)


def main():
    for name, grid in (('convert', CONVERT), ('save', SAVE), ('paste', PASTE)):
        pixels = from_grid(grid)
        png(os.path.join(HERE, name + '.png'), 16, 16, pixels)
        png(os.path.join(HERE, name + '-disabled.png'), 16, 16, greyed(pixels))
    icon = program_icon()
    png(os.path.join(HERE, 'velkaro.png'), 32, 32, icon)
    ico(os.path.join(HERE, 'velkaro.ico'), icon)
    # The desktop's icon theme: the 32 x 32 one as drawn, the others smoothed.
    os.makedirs(os.path.join(HERE, 'hicolor'), exist_ok=True)
    for size in HICOLOR_SIZES:
        pixels = icon if size == 32 else program_icon(size, samples=4)
        png(os.path.join(HERE, 'hicolor', 'velkaro-%d.png' % size), size, size, pixels)


if __name__ == '__main__':
    main()
