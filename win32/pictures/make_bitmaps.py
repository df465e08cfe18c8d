#!/usr/bin/env python3
"""Writes the button pictures of artwork/ (16 x 16 RGBA PNG files, drawn
by draw_icons.py) as 32-bit BMP files with alpha for the Win32 window's
resources, so both windows show the same pictures. Run it again after
draw_icons.py."""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.join(HERE, '..', '..', 'artwork')
NAMES = ['convert', 'convert-disabled', 'paste', 'paste-disabled', 'save', 'save-disabled']


def read_png(path):
    data = open(path, 'rb').read()
    assert data[:8] == b'\x89PNG\r\n\x1a\n', path
    pos, idat, width, height = 8, b'', 0, 0
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour, _, _, interlace = struct.unpack('>IIBBBBB', body)
            assert (depth, colour, interlace) == (8, 6, 0), path + ': 8-bit RGBA, not interlaced'
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 4
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - 4] if x >= 4 else 0
            up = previous[x]
            corner = previous[x - 4] if x >= 4 else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                pred = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[x] = (line[x] + pred) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, rows


def write_bmp(path, width, height, rows):
    pixels = b''
    for line in reversed(rows):  # bottom-up
        for x in range(width):
            r, g, b, a = line[x * 4:x * 4 + 4]
            # Premultiplied, as image lists and AlphaBlend take them.
            pixels += bytes((b * a // 255, g * a // 255, r * a // 255, a))
    header = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 32, 0, len(pixels), 2835, 2835, 0, 0)
    offset = 14 + len(header)
    with open(path, 'wb') as out:
        out.write(struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset) + header + pixels)


for name in NAMES:
    width, height, rows = read_png(os.path.join(SOURCE, name + '.png'))
    write_bmp(os.path.join(HERE, name + '.bmp'), width, height, rows)
