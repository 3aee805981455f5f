#!/usr/bin/env python3
"""Draws the pictures of the dialog frames, message boxes and busy overlay.

The pictures are simple shapes rendered with 4 x 4 supersampling and written as
PNG (and one animated GIF) with nothing but the standard library, so the
repository never needs a drawing program or a download to rebuild them:

    tools/gen_widgetpictures.py [output folder, default app/widgets/pictures]

Each picture exists in the "image32" set at its own size and in the "image" set
at twice that size, under the folder names the resource file maps.
"""

import math
import os
import struct
import sys
import zlib

SS = 4  # samples per pixel edge


# --- shapes: functions of a point in picture units (0 .. size) -------------------

def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def capsule(x0, y0, x1, y1, w):
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy or 1e-9
    half2 = (w / 2.0) ** 2

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        px, py = x0 + t * dx - x, y0 + t * dy - y
        return px * px + py * py <= half2
    return inside


def arc(cx, cy, r, w, a0, a1):
    """A band of width w along the circle, from angle a0 to a1 (degrees,
    counter-clockwise, 0 pointing right, y growing downwards on screen)."""
    def inside(x, y):
        d = math.hypot(x - cx, y - cy)
        if abs(d - r) > w / 2.0:
            return False
        a = math.degrees(math.atan2(cy - y, x - cx)) % 360
        return (a - a0) % 360 <= (a1 - a0) % 360
    return inside


def polygon(points):
    def inside(x, y):
        hit = False
        n = len(points)
        for i in range(n):
            xa, ya = points[i]
            xb, yb = points[(i + 1) % n]
            if (ya > y) != (yb > y) and x < xa + (y - ya) * (xb - xa) / (yb - ya):
                hit = not hit
        return hit
    return inside


def roundrect(x, y, w, h, r):
    def inside(px, py):
        if px < x or py < y or px > x + w or py > y + h:
            return False
        cx = min(max(px, x + r), x + w - r)
        cy = min(max(py, y + r), y + h - r)
        return (px - cx) ** 2 + (py - cy) ** 2 <= r * r
    return inside


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def minus(a, b):
    return lambda x, y: a(x, y) and not b(x, y)


def rgba(text, alpha=255):
    text = text.lstrip('#')
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


# --- rendering ---------------------------------------------------------------------

def render(design, size, unit):
    """design: list of (colour, shape) in units of a `unit`-sized picture, drawn in
    order; the result has `size` pixels a side."""
    scale = unit / float(size)
    pixels = []
    for py in range(size):
        row = []
        for px in range(size):
            r = g = b = a = 0.0
            for colour, shape in design:
                hits = 0
                for sy in range(SS):
                    for sx in range(SS):
                        if shape((px + (sx + 0.5) / SS) * scale, (py + (sy + 0.5) / SS) * scale):
                            hits += 1
                if not hits:
                    continue
                cover = hits / float(SS * SS) * colour[3] / 255.0
                # Straight-alpha "over".
                out_a = cover + a * (1 - cover)
                if out_a > 0:
                    r = (colour[0] * cover + r * a * (1 - cover)) / out_a
                    g = (colour[1] * cover + g * a * (1 - cover)) / out_a
                    b = (colour[2] * cover + b * a * (1 - cover)) / out_a
                a = out_a
            row.append((int(round(r)), int(round(g)), int(round(b)), int(round(a * 255))))
        pixels.append(row)
    return pixels


def write_png(path, pixels):
    height, width = len(pixels), len(pixels[0])
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for p in row:
            raw.extend(p)

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)

    data = b'\x89PNG\r\n\x1a\n'
    data += chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0))
    data += chunk(b'IDAT', zlib.compress(bytes(raw), 9))
    data += chunk(b'IEND', b'')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(data)


def lzw(indices, min_size):
    """GIF's variable-width LZW, packed least significant bit first."""
    clear, end = 1 << min_size, (1 << min_size) + 1
    out, acc, nbits = bytearray(), 0, 0

    def emit(code, width):
        nonlocal acc, nbits
        acc |= code << nbits
        nbits += width
        while nbits >= 8:
            out.append(acc & 0xff)
            acc >>= 8
            nbits -= 8

    width = min_size + 1
    table, nxt = {}, end + 1
    emit(clear, width)
    prefix = indices[0]
    for k in indices[1:]:
        key = (prefix, k)
        if key in table:
            prefix = table[key]
            continue
        emit(prefix, width)
        if nxt < 4096:
            table[key] = nxt
            nxt += 1
            if nxt > (1 << width) and width < 12:
                width += 1
        else:
            emit(clear, width)
            table, nxt, width = {}, end + 1, min_size + 1
        prefix = k
    emit(prefix, width)
    emit(end, width)
    if nbits:
        out.append(acc & 0xff)
    return bytes(out)


def write_gif(path, frames, palette, delay_cs):
    """frames: lists of rows of palette indices; index 0 is transparent."""
    height, width = len(frames[0]), len(frames[0][0])
    pal = bytearray()
    for c in palette:
        pal.extend(c[:3])
    pal.extend(b'\0' * (3 * 256 - len(pal)))
    data = bytearray(b'GIF89a')
    data += struct.pack('<HHBBB', width, height, 0xf7, 0, 0)
    data += pal
    data += b'\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00'  # loop for ever
    for frame in frames:
        data += b'\x21\xf9\x04' + struct.pack('<BHBB', 0x09, delay_cs, 0, 0)  # restore background, transparent 0
        data += b'\x2c' + struct.pack('<HHHHB', 0, 0, width, height, 0)
        data.append(8)
        packed = lzw([i for row in frame for i in row], 8)
        for i in range(0, len(packed), 255):
            block = packed[i:i + 255]
            data.append(len(block))
            data += block
        data.append(0)
    data += b'\x3b'
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(bytes(data))


# --- the pictures --------------------------------------------------------------------

DARK = rgba('#5a5a5a')
ACCENT = rgba('#ffaa01')


def cross(unit, colour, weight):
    m = unit * 0.22
    return [(colour, union(capsule(m, m, unit - m, unit - m, weight), capsule(m, unit - m, unit - m, m, weight)))]


def home(unit):
    u = unit / 16.0
    roof = polygon([(1 * u, 8 * u), (8 * u, 1.5 * u), (15 * u, 8 * u), (13 * u, 8 * u), (8 * u, 3.8 * u), (3 * u, 8 * u)])
    body = minus(polygon([(3.5 * u, 7.5 * u), (8 * u, 3.5 * u), (12.5 * u, 7.5 * u), (12.5 * u, 14.5 * u), (3.5 * u, 14.5 * u)]),
                 roundrect(6.6 * u, 9.5 * u, 2.8 * u, 5.5 * u, 0.3 * u))
    return [(DARK, union(roof, body))]


def refresh(unit):
    u = unit / 16.0
    ring = arc(8 * u, 8.5 * u, 5.2 * u, 1.8 * u, 110, 20)
    def at(angle, radius):
        a = math.radians(angle)
        return ((8 + radius * math.cos(a)) * u, (8.5 - radius * math.sin(a)) * u)
    head = polygon([at(20, 2.4), at(20, 8.0), at(62, 5.2)])
    return [(DARK, union(ring, head))]


def logo(unit):
    u = unit / 16.0
    bars = union(roundrect(3 * u, 4 * u, 6 * u, 2 * u, 0.8 * u), roundrect(5.5 * u, 7 * u, 6.5 * u, 2 * u, 0.8 * u),
                 roundrect(8 * u, 10 * u, 5 * u, 2 * u, 0.8 * u))
    return [(ACCENT, roundrect(0.5 * u, 0.5 * u, 15 * u, 15 * u, 3 * u)), (rgba('#ffffff'), bars)]


def question(unit):
    u = unit / 27.0
    glyph = union(arc(13.5 * u, 10.2 * u, 3.8 * u, 2.6 * u, 300, 180),
                  capsule(16.2 * u, 13.0 * u, 13.5 * u, 15.2 * u, 2.6 * u),
                  capsule(13.5 * u, 15.2 * u, 13.5 * u, 16.6 * u, 2.6 * u),
                  circle(13.5 * u, 20.6 * u, 1.6 * u))
    return [(rgba('#2f80d1'), circle(13.5 * u, 13.5 * u, 13 * u)), (rgba('#ffffff'), glyph)]


def warning(unit):
    u = unit / 25.0
    triangle = union(capsule(12.5 * u, 2.5 * u, 2.2 * u, 21.5 * u, 3 * u), capsule(2.2 * u, 21.5 * u, 22.8 * u, 21.5 * u, 3 * u),
                     capsule(22.8 * u, 21.5 * u, 12.5 * u, 2.5 * u, 3 * u),
                     polygon([(12.5 * u, 2.5 * u), (2.2 * u, 21.5 * u), (22.8 * u, 21.5 * u)]))
    mark = union(capsule(12.5 * u, 8.5 * u, 12.5 * u, 15 * u, 2.6 * u), circle(12.5 * u, 18.6 * u, 1.5 * u))
    return [(ACCENT, triangle), (rgba('#3c3c3c'), mark)]


def arrow(unit, up):
    u = unit / 10.0
    pts = [(2 * u, 6.5 * u), (8 * u, 6.5 * u), (5 * u, 3 * u)] if up else [(2 * u, 3.5 * u), (8 * u, 3.5 * u), (5 * u, 7 * u)]
    return [(rgba('#606060'), polygon(pts))]


def gear(unit):
    u = unit / 16.0
    teeth = [capsule(8 * u, 8 * u, (8 + 6.3 * math.cos(a)) * u, (8 + 6.3 * math.sin(a)) * u, 2.6 * u)
             for a in (k * math.pi / 4 for k in range(8))]
    body = union(circle(8 * u, 8 * u, 5 * u), *teeth)
    return [(DARK, minus(body, circle(8 * u, 8 * u, 2.2 * u)))]


PICTURES = [
    # (area, file, size in the image32 set, design)
    ('button', 'close.png', 16, lambda n: cross(n, DARK, n * 0.11)),
    ('button', 'home.png', 16, home),
    ('button', 'refresh.png', 16, refresh),
    ('button', 'dialogLogo.png', 16, logo),
    ('button', 'question.png', 27, question),
    ('button', 'warning.png', 25, warning),
    ('button', 'up.png', 10, lambda n: arrow(n, True)),
    ('button', 'down.png', 10, lambda n: arrow(n, False)),
    ('dock', '1_dockClose.png', 12, lambda n: cross(n, DARK, n * 0.13)),
    ('dock', '1_libclose.png', 12, lambda n: cross(n, rgba('#3c3c3c'), n * 0.13)),
    ('skin', 'option.png', 16, gear),
]


def spinner_frames(size, count):
    """Twelve dots on a circle, the bright one stepping on by one per frame."""
    palette = [(0, 0, 0)] + [(255 - k * 8, 170 - k * 4, 1 + k * 8) for k in range(12)]
    frames = []
    for f in range(count):
        dots = []
        for k in range(12):
            a = 2 * math.pi * k / 12
            age = (f - k) % 12  # 0: the leading dot
            r = size * (0.085 - 0.004 * age)
            dots.append((circle(size / 2 + size * 0.36 * math.cos(a), size / 2 + size * 0.36 * math.sin(a), r), 1 + age))
        frame = []
        for y in range(size):
            row = []
            for x in range(size):
                index = 0
                for shape, colour in dots:
                    if shape(x + 0.5, y + 0.5):
                        index = colour
                        break
                row.append(index)
            frame.append(row)
        frames.append(frame)
    return frames, palette


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'app', 'widgets', 'pictures')
    for area, name, size, design in PICTURES:
        for folder, factor in (('image32', 1), ('image', 2)):
            n = size * factor
            write_png(os.path.join(root, area, folder, name), render(design(n), n, n))
    frames, palette = spinner_frames(200, 12)
    write_gif(os.path.join(root, 'backstage', 'image', 'loading.gif'), frames, palette, 8)


if __name__ == '__main__':
    main()
