#!/usr/bin/python3
"""Draws every bitmap of the Orvelle Art Viewer into assets/.

The pictures are built pixel by pixel from three colours (black, gold, grey
green) and their tints, with ordered dithering and text-mode shade patterns.
Nothing here is random and the files carry no time stamp, so every run writes
the same bytes.

Run from anywhere:  python3 tools/make_artwork.py [--out DIR]
(writes under DIR/assets/; DIR is the repository by default)
"""

import argparse
import io
import math
import sys
from pathlib import Path

from PIL import Image

from pack_artists import read_artists

REPO = Path(__file__).resolve().parent.parent

# --------------------------------------------------------------------------
# Colours

BLACK = (0, 0, 0)
GOLD = (0xDA, 0x95, 0x4A)
GREEN = (0x92, 0xA8, 0x8A)
WHITE = (0xFF, 0xFF, 0xFF)
AMBER = (0xC2, 0x79, 0x27)
RED = (0xD0, 0x28, 0x20)

TINT_STEPS = 16


def mix(a, b, t):
    """Blend a towards b; t is snapped to 1/16 steps to keep palettes small."""
    t = max(0.0, min(1.0, round(t * TINT_STEPS) / TINT_STEPS))
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def gold(t):
    """Gold ramp: 0 black, 1 gold, 2 pale gold."""
    return mix(BLACK, GOLD, t) if t <= 1 else mix(GOLD, WHITE, (t - 1) * 0.8)


def green(t):
    """Grey-green ramp: 0 black, 1 green, 2 pale green."""
    return mix(BLACK, GREEN, t) if t <= 1 else mix(GREEN, WHITE, (t - 1) * 0.8)


BAYER4 = ((0, 8, 2, 10), (12, 4, 14, 6), (3, 11, 1, 9), (15, 7, 13, 5))


def dither(ramp, value, x, y, steps=8):
    """Ordered-dither a continuous ramp value between two neighbouring tints."""
    scaled = max(0.0, value) * steps
    base = int(scaled)
    if scaled - base > (BAYER4[y % 4][x % 4] + 0.5) / 16:
        base += 1
    return ramp(base / steps)


def shade_on(level, x, y):
    """Text-mode shade patterns: 1 light, 2 medium, 3 dark, 4 full block."""
    if level <= 0:
        return False
    if level == 1:
        return y % 2 == 0 and x % 4 == (0 if y % 4 == 0 else 2)
    if level == 2:
        return (x + y) % 2 == 0
    if level == 3:
        return not (y % 2 == 1 and x % 4 == (1 if y % 4 == 1 else 3))
    return True


# --------------------------------------------------------------------------
# Pixel font: cap height 7, x-height 5, descender 2. '#' = ink.

FONT_ROWS = 9
GLYPH_SOURCE = {
    "A": ".###.|#...#|#...#|#####|#...#|#...#|#...#",
    "B": "####.|#...#|#...#|####.|#...#|#...#|####.",
    "C": ".###.|#...#|#....|#....|#....|#...#|.###.",
    "D": "####.|#...#|#...#|#...#|#...#|#...#|####.",
    "E": "#####|#....|#....|####.|#....|#....|#####",
    "F": "#####|#....|#....|####.|#....|#....|#....",
    "G": ".###.|#...#|#....|#.###|#...#|#...#|.####",
    "H": "#...#|#...#|#...#|#####|#...#|#...#|#...#",
    "I": "###|.#.|.#.|.#.|.#.|.#.|###",
    "J": "....#|....#|....#|....#|#...#|#...#|.###.",
    "K": "#...#|#..#.|#.#..|##...|#.#..|#..#.|#...#",
    "L": "#....|#....|#....|#....|#....|#....|#####",
    "M": "#...#|##.##|#.#.#|#.#.#|#...#|#...#|#...#",
    "N": "#...#|##..#|#.#.#|#.#.#|#..##|#...#|#...#",
    "O": ".###.|#...#|#...#|#...#|#...#|#...#|.###.",
    "P": "####.|#...#|#...#|####.|#....|#....|#....",
    "Q": ".###.|#...#|#...#|#...#|#.#.#|#..#.|.##.#",
    "R": "####.|#...#|#...#|####.|#.#..|#..#.|#...#",
    "S": ".###.|#...#|#....|.###.|....#|#...#|.###.",
    "T": "#####|..#..|..#..|..#..|..#..|..#..|..#..",
    "U": "#...#|#...#|#...#|#...#|#...#|#...#|.###.",
    "V": "#...#|#...#|#...#|#...#|.#.#.|.#.#.|..#..",
    "W": "#...#|#...#|#...#|#.#.#|#.#.#|##.##|#...#",
    "X": "#...#|#...#|.#.#.|..#..|.#.#.|#...#|#...#",
    "Y": "#...#|#...#|.#.#.|..#..|..#..|..#..|..#..",
    "Z": "#####|....#|...#.|..#..|.#...|#....|#####",
    "a": "....|....|.##.|...#|.###|#..#|.###",
    "b": "#...|#...|###.|#..#|#..#|#..#|###.",
    "c": "....|....|.###|#...|#...|#...|.###",
    "d": "...#|...#|.###|#..#|#..#|#..#|.###",
    "e": "....|....|.##.|#..#|####|#...|.###",
    "f": ".##|#..|###|#..|#..|#..|#..",
    "g": "....|....|.###|#..#|#..#|#..#|.###|...#|.##.",
    "h": "#...|#...|###.|#..#|#..#|#..#|#..#",
    "i": "#|.|#|#|#|#|#",
    "j": "..#|...|..#|..#|..#|..#|..#|..#|##.",
    "k": "#...|#...|#..#|#.#.|##..|#.#.|#..#",
    "l": "#.|#.|#.|#.|#.|#.|.#",
    "m": ".....|.....|##.#.|#.#.#|#.#.#|#.#.#|#.#.#",
    "n": "....|....|###.|#..#|#..#|#..#|#..#",
    "o": "....|....|.##.|#..#|#..#|#..#|.##.",
    "p": "....|....|###.|#..#|#..#|#..#|###.|#...|#...",
    "q": "....|....|.###|#..#|#..#|#..#|.###|...#|...#",
    "r": "....|....|#.##|##..|#...|#...|#...",
    "s": "....|....|.###|#...|.##.|...#|###.",
    "t": ".#.|.#.|###|.#.|.#.|.#.|..#",
    "u": "....|....|#..#|#..#|#..#|#..#|.###",
    "v": ".....|.....|#...#|#...#|.#.#.|.#.#.|..#..",
    "w": ".....|.....|#...#|#...#|#.#.#|#.#.#|.#.#.",
    "x": ".....|.....|#...#|.#.#.|..#..|.#.#.|#...#",
    "y": "....|....|#..#|#..#|#..#|#..#|.###|...#|.##.",
    "z": "....|....|####|...#|.##.|#...|####",
    "0": ".###.|#...#|#..##|#.#.#|##..#|#...#|.###.",
    "1": "..#..|.##..|..#..|..#..|..#..|..#..|.###.",
    "2": ".###.|#...#|....#|...#.|..#..|.#...|#####",
    "3": "#####|...#.|..#..|...#.|....#|#...#|.###.",
    "4": "...#.|..##.|.#.#.|#..#.|#####|...#.|...#.",
    "5": "#####|#....|####.|....#|....#|#...#|.###.",
    "6": "..##.|.#...|#....|####.|#...#|#...#|.###.",
    "7": "#####|....#|...#.|..#..|.#...|.#...|.#...",
    "8": ".###.|#...#|#...#|.###.|#...#|#...#|.###.",
    "9": ".###.|#...#|#...#|.####|....#|...#.|.##..",
    " ": "...",
    "-": "...|...|...|...|###",
    ".": ".|.|.|.|.|.|#",
    ":": ".|.|#|.|.|#|.",
    ">": "#...|.#..|..#.|...#|..#.|.#..|#...",
    "/": "....#|....#|...#.|..#..|.#...|#....|#....",
}


def parse_glyph(source):
    rows = source.split("|")
    rows += ["." * len(rows[0])] * (FONT_ROWS - len(rows))
    return [[c == "#" for c in row] for row in rows]


GLYPHS = {ch: parse_glyph(src) for ch, src in GLYPH_SOURCE.items()}


def text_width(text, scale=1, gap=1):
    """Width in pixels of text drawn with draw_text at the same scale and gap."""
    widths = [len(GLYPHS[ch][0]) * scale for ch in text]
    return sum(widths) + gap * scale * (len(text) - 1)


def text_cells(text, gap=1):
    """Yields (column, row) of every inked font pixel, in font units."""
    left = 0
    for ch in text:
        glyph = GLYPHS[ch]
        for row, bits in enumerate(glyph):
            for col, on in enumerate(bits):
                if on:
                    yield left + col, row
        left += len(glyph[0]) + gap


def draw_text(px, x, y, text, colour_of_row, scale=1, shadow=None):
    """Draws pixel text; colour_of_row(font_row) gives a per-row gradient."""
    cells = list(text_cells(text))
    if shadow is not None:
        for col, row in cells:
            fill_rect(px, (x + col * scale + 1, y + row * scale + 1, scale, scale), shadow)
    for col, row in cells:
        fill_rect(px, (x + col * scale, y + row * scale, scale, scale), colour_of_row(row))


def draw_text_centred(px, rect, text, colour_of_row, scale=1, shadow=None):
    x, y, w, h = rect
    left = x + (w - text_width(text, scale)) // 2
    top = y + (h - 7 * scale + 1) // 2
    draw_text(px, left, top, text, colour_of_row, scale, shadow)


# --------------------------------------------------------------------------
# Primitive drawing on a PixelAccess

def fill_rect(px, rect, colour):
    x, y, w, h = rect
    for yy in range(y, y + h):
        for xx in range(x, x + w):
            px[xx, yy] = colour


def paint_rect(px, rect, colour_at):
    """Fills rect with colour_at(x, y); None leaves the pixel as it is."""
    x, y, w, h = rect
    for yy in range(y, y + h):
        for xx in range(x, x + w):
            colour = colour_at(xx, yy)
            if colour is not None:
                px[xx, yy] = colour


def shade_rect(px, rect, level, colour):
    paint_rect(px, rect, lambda x, y: colour if shade_on(level, x, y) else None)


def outline_rect(px, rect, light, dark):
    """One-pixel bevel: light on top and left, dark on bottom and right."""
    x, y, w, h = rect
    fill_rect(px, (x, y, w, 1), light)
    fill_rect(px, (x, y, 1, h), light)
    fill_rect(px, (x, y + h - 1, w, 1), dark)
    fill_rect(px, (x + w - 1, y, 1, h), dark)


def shrink(rect, n):
    x, y, w, h = rect
    return (x + n, y + n, w - 2 * n, h - 2 * n)


def vertical_gradient(px, rect, ramp, top, bottom, steps=8):
    x, y, w, h = rect
    span = max(1, h - 1)
    paint_rect(px, rect, lambda xx, yy: dither(
        ramp, top + (bottom - top) * (yy - y) / span, xx, yy, steps))


# --------------------------------------------------------------------------
# Block lettering: a bold logo alphabet whose every pixel becomes a bevelled
# cell, like a text-mode logo built from full blocks. The lowest rows fade
# through dark and medium shade, and a medium-shade drop shadow sits behind.

LOGO_SOURCE = {
    "Q": ".#####.|##...##|##...##|##...##|##.####|##..##.|.###.##",
    "U": "##...##|##...##|##...##|##...##|##...##|##...##|.#####.",
    "I": "##|##|##|##|##|##|##",
    "L": "##....|##....|##....|##....|##....|##....|######",
    "F": "######|##....|##....|#####.|##....|##....|##....",
    "E": "######|##....|##....|#####.|##....|##....|######",
    "N": "##...##|###..##|####.##|##.####|##..###|##...##|##...##",
}
LOGO_GLYPHS = {ch: [[c == "#" for c in row] for row in src.split("|")]
               for ch, src in LOGO_SOURCE.items()}
LOGO_ROW_SHADE = {5: 3, 6: 2}   # font row -> shade level of its bright part


def logo_cells(text):
    left, cells = 0, set()
    for ch in text:
        glyph = LOGO_GLYPHS[ch]
        cells |= {(left + c, r) for r, bits in enumerate(glyph) for c, on in enumerate(bits) if on}
        left += len(glyph[0]) + 1
    return cells


def logo_width(text, cell):
    return (max(c for c, _ in logo_cells(text)) + 1) * cell


def draw_block_logo(px, x, y, text, cell, light=None):
    """light(x, y) -> extra brightness 0..1 used for the splash sweep."""
    cells = logo_cells(text)
    depth = max(2, cell // 2)
    for col, row in cells:
        rect = (x + col * cell + depth, y + row * cell + depth, cell, cell)
        shade_rect(px, rect, 2, green(0.35))
    for col, row in cells:
        draw_logo_cell(px, (x + col * cell, y + row * cell, cell), (col, row),
                       cells, (y, 7 * cell), light)


def cut_corner(pos, cells, dx, dy, i, j, size):
    """True for pixels of an outer cell corner that is rounded off."""
    col, row = pos
    if (col + dx, row) in cells or (col, row + dy) in cells:
        return False
    ci = i if dx < 0 else size - 1 - i
    cj = j if dy < 0 else size - 1 - j
    return ci + cj < size // 3


def logo_pixel(pos, cells, i, j, size):
    """Bevel colour of an outline pixel of a cell, or None for the body."""
    col, row = pos
    if j == 0 and (col, row - 1) not in cells:
        return gold(1.8)
    if i == 0 and (col - 1, row) not in cells:
        return gold(1.5)
    if j == size - 1 and (col, row + 1) not in cells:
        return gold(0.3)
    if i == size - 1 and (col + 1, row) not in cells:
        return gold(0.45)
    return None


def draw_logo_cell(px, origin, pos, cells, band, light):
    x, y, size = origin
    top, height = band
    level = LOGO_ROW_SHADE.get(pos[1], 4)
    for j in range(size):
        for i in range(size):
            if any(cut_corner(pos, cells, dx, dy, i, j, size)
                   for dx in (-1, 1) for dy in (-1, 1)):
                continue
            xx, yy = x + i, y + j
            colour = logo_pixel(pos, cells, i, j, size)
            if colour is None:
                boost = light(xx, yy) if light else 0.0
                bright = shade_on(level, xx, yy)
                base = 1.5 - 0.8 * (yy - top) / height if bright else 0.4
                colour = dither(gold, base + boost, xx, yy)
            px[xx, yy] = colour


# --------------------------------------------------------------------------
# Main window skin

SKIN_SIZE = (537, 582)
ART_RECT = (11, 171, 515, 391)
FRAME_RECT = (4, 164, 529, 404)

# Button bodies sit exactly where their hover pictures are placed.
BUTTONS = {
    "close": ((442, 21, 40, 18), "close"),
    "music": ((485, 74, 42, 17), "music"),
    "info": ((481, 91, 46, 17), "info"),
    "contact": ((473, 109, 54, 14), "contact"),
}

DISC_SOCKET = (515, 21, 18, 18)

# Left to right, in the order of pack/artists.tsv, which names them.
ARTIST_HOTSPOTS = [  # hotspot rect, span of the program's framing lines
    ((72, 120, 81, 33), (72, 151)),
    ((160, 121, 65, 33), (160, 220)),
    ((232, 121, 100, 32), (230, 331)),
    ((336, 120, 81, 33), (341, 411)),
    ((416, 120, 49, 33), (420, 464)),
]
ARTIST_BAND = (66, 121, 403, 33)
ARTIST_LINE_ROWS = (120, 154)
ARTIST_SEPARATORS = (155, 227, 333, 416)


def draw_window_border(px, size):
    w, h = size
    outline_rect(px, (0, 0, w, h), gold(0.75), gold(0.35))
    outline_rect(px, (1, 1, w - 2, h - 2), gold(1.3), gold(0.55))
    outline_rect(px, (2, 2, w - 4, h - 4), gold(0.25), gold(0.15))


def draw_header_backdrop(px):
    """Dim green shade texture that fades out downwards and to the right."""
    def colour_at(x, y):
        fade = 1.0 - y / 112.0 - max(0, x - 300) / 400.0
        level = 3 if fade > 0.85 else 2 if fade > 0.55 else 1 if fade > 0.2 else 0
        return green(0.18 + 0.1 * fade) if shade_on(level, x, y) else None
    paint_rect(px, (3, 3, 531, 108), colour_at)


def draw_title(px):
    cell = 7
    draw_block_logo(px, 18, 12, "QUILLFEN", cell)
    right = 18 + logo_width("QUILLFEN", cell)
    sub_w = text_width("ART PACK 01", 2)
    draw_text(px, right - sub_w, 80, "ART PACK 01",
              lambda r: green(1.6 - 0.12 * r), scale=2, shadow=green(0.25))
    draw_text(px, 22, 82, "orvelle", lambda r: gold(0.9), shadow=BLACK)
    draw_text(px, 22, 92, "art viewer", lambda r: gold(0.6), shadow=BLACK)
    draw_fade_bar(px, (8, 104, 460, 3))


def draw_fade_bar(px, rect):
    """Full block on the left thinning to light shade on the right."""
    x, y, w, h = rect

    def colour_at(xx, yy):
        level = 4 - int(4 * (xx - x) / w)
        return gold(0.55) if shade_on(level, xx, yy) else None
    paint_rect(px, rect, colour_at)


def draw_button(px, rect, label, lit):
    """Bevelled text button; the lit version is what the hover picture shows."""
    body = 1.0 if lit else 0.45
    vertical_gradient(px, shrink(rect, 1), green, body * 0.75, body * 0.3)
    outline_rect(px, rect, gold(1.7 if lit else 1.0), gold(0.7 if lit else 0.35))
    ink = (lambda r: gold(2.0)) if lit else (lambda r: gold(1.35 - 0.08 * r))
    draw_text_centred(px, rect, label, ink, shadow=BLACK)


def draw_control_panel(px):
    """Top right box holding the close button and the music disc socket."""
    rect = (436, 14, 98, 32)
    vertical_gradient(px, rect, green, 0.3, 0.08)
    outline_rect(px, rect, gold(0.8), gold(0.3))
    shade_rect(px, (485, 18, 27, 24), 1, gold(0.5))
    draw_disc_socket(px)


def draw_disc_socket(px):
    x, y, w, h = DISC_SOCKET
    cx, cy = x + (w - 1) / 2, y + (h - 1) / 2

    def colour_at(xx, yy):
        d = math.hypot(xx - cx, yy - cy)
        if d > 9.0:
            return None
        if d > 8.0:  # sunken rim: dark above-left, light below-right
            return gold(0.3) if (xx - cx) + (yy - cy) < 0 else gold(1.1)
        return dither(green, 0.05 + 0.12 * d / 8, xx, yy)
    paint_rect(px, DISC_SOCKET, colour_at)


def draw_side_panel(px):
    """Staggered column of music / info / contact buttons on a shaded strip."""
    rect = (470, 66, 64, 60)
    vertical_gradient(px, rect, green, 0.1, 0.3)
    shade_rect(px, rect, 1, gold(0.45))
    fill_rect(px, (470, 66, 1, 60), gold(0.6))
    fill_rect(px, (470, 66, 64, 1), gold(0.6))


def draw_buttons(px, lit):
    for name, (rect, label) in BUTTONS.items():
        draw_button(px, rect, label, name in lit)


def artist_labels():
    """(shown name, hotspot rect, line span) of each artist, left to right."""
    artists = read_artists()
    if len(artists) != len(ARTIST_HOTSPOTS):
        raise ValueError(f"the skin has {len(ARTIST_HOTSPOTS)} artist hotspots, "
                         f"pack/artists.tsv names {len(artists)} artists")
    return [(artist.shown_name, hotspot, span)
            for artist, (hotspot, span) in zip(artists, ARTIST_HOTSPOTS)]


def draw_artist_row(px):
    vertical_gradient(px, ARTIST_BAND, green, 0.42, 0.06)
    x, y, w, h = ARTIST_BAND
    fill_rect(px, (x, y, 2, h), gold(0.8))
    fill_rect(px, (x + w - 2, y, 2, h), gold(0.5))
    for sx in ARTIST_SEPARATORS:
        shade_rect(px, (sx, y + 5, 2, h - 10), 2, gold(0.6))
    for name, hotspot, (left, right) in artist_labels():
        centre = (left + right + 1) // 2
        text_x = centre - text_width(name, 2) // 2
        assert hotspot[0] <= text_x and text_x + text_width(name, 2) <= hotspot[0] + hotspot[2]
        draw_text(px, text_x, y + 8, name, lambda r: gold(1.7 - 0.14 * r), 2, shadow=BLACK)
    for row in ARTIST_LINE_ROWS:
        fill_rect(px, (x, row, w, 1), BLACK)
    draw_text(px, 12, 131, "artists", lambda r: green(1.3), shadow=BLACK)
    draw_text(px, 46, 142, ">>", lambda r: gold(1.0))


def draw_art_frame(px):
    outer = FRAME_RECT
    outline_rect(px, outer, gold(0.7), gold(0.3))
    outline_rect(px, shrink(outer, 1), gold(1.4), gold(0.55))
    band = shrink(outer, 2)
    inner = shrink(ART_RECT, -1)
    paint_rect(px, band, lambda x, y: None if inside(inner, x, y)
               else frame_band_colour(band, x, y))
    draw_frame_rivets(px, outer)
    for cx, cy in corners(outer, 10):
        draw_corner_stud(px, cx, cy)
    # The corner studs tuck under the frame's edge: the art area stays clear.
    outline_rect(px, inner, gold(0.3), gold(0.8))
    fill_rect(px, ART_RECT, BLACK)


def frame_band_colour(band, x, y):
    """Medium shade of green over dark gold, dimming towards the bottom."""
    fade = (y - band[1]) / band[3]
    return dither(green, 0.6 - 0.3 * fade, x, y) if shade_on(2, x, y) else gold(0.2)


def draw_frame_rivets(px, outer):
    """Small gold studs spaced along the top and bottom of the frame band."""
    x, y, w, h = outer
    for rx in range(x + 40, x + w - 30, 48):
        for ry in (y + 3, y + h - 5):
            fill_rect(px, (rx, ry, 3, 3), gold(0.35))
            fill_rect(px, (rx, ry, 2, 2), gold(1.5))


def inside(rect, x, y):
    rx, ry, rw, rh = rect
    return rx <= x < rx + rw and ry <= y < ry + rh


def corners(rect, size):
    x, y, w, h = rect
    return [(x, y), (x + w - size, y), (x, y + h - size), (x + w - size, y + h - size)]


def draw_corner_stud(px, x, y):
    rect = (x, y, 10, 10)
    vertical_gradient(px, shrink(rect, 1), gold, 1.5, 0.6)
    outline_rect(px, rect, gold(1.9), gold(0.3))


def draw_footer(px):
    y = 570
    draw_text(px, 10, y, "quillfen art pack 01", lambda r: green(0.9))
    right_text = "orvelle art viewer"
    draw_text(px, 527 - text_width(right_text), y, right_text, lambda r: gold(0.75))
    left = 10 + text_width("quillfen art pack 01") + 8
    right = 527 - text_width(right_text) - 8
    shade_rect(px, (left, y + 3, right - left, 2), 2, gold(0.4))


def render_skin(lit=()):
    img = Image.new("RGB", SKIN_SIZE, BLACK)
    px = img.load()
    draw_header_backdrop(px)
    draw_title(px)
    draw_control_panel(px)
    draw_side_panel(px)
    draw_buttons(px, set(lit))
    draw_artist_row(px)
    draw_art_frame(px)
    draw_footer(px)
    draw_window_border(px, SKIN_SIZE)
    return img


def to_palette(img):
    """Exact conversion to a palette image; fails if more than 256 colours."""
    colours = sorted(c for _, c in img.getcolors(1 << 16))
    assert len(colours) <= 256, f"skin uses {len(colours)} colours"
    index = {c: i for i, c in enumerate(colours)}
    out = Image.new("P", img.size)
    out.putpalette([v for c in colours for v in c])
    out.putdata([index[c] for c in img.getdata()])
    assert out.convert("RGB").tobytes() == img.tobytes()
    return out


def make_skin():
    files = {"skin/skin.png": png(to_palette(render_skin()))}
    for name, (rect, _) in BUTTONS.items():
        x, y, w, h = rect
        lit = render_skin(lit=[name]).crop((x, y, x + w, y + h))
        files[f"skin/hover-{name}.png"] = png(lit)
    return files


# --------------------------------------------------------------------------
# Disc animation frames: 16 x 16 with exactly 59 transparent corner pixels.

# Transparent pixels per row, counted in from each corner (self-symmetric
# staircases). Three corners hold 15 pixels, the bottom right one 14.
DISC_CORNER_ROUND = (6, 3, 3, 1, 1, 1)
DISC_CORNER_TIGHT = (6, 3, 2, 1, 1, 1)


def disc_mask():
    """True where the disc is opaque."""
    mask = [[True] * 16 for _ in range(16)]
    quadrants = [(False, False, DISC_CORNER_ROUND), (True, False, DISC_CORNER_ROUND),
                 (False, True, DISC_CORNER_ROUND), (True, True, DISC_CORNER_TIGHT)]
    for flip_x, flip_y, counts in quadrants:
        for row, count in enumerate(counts):
            for col in range(count):
                mask[15 - row if flip_y else row][15 - col if flip_x else col] = False
    return mask


def disc_colour(x, y, angle):
    dx, dy = x - 7.5, y - 7.5
    d = math.hypot(dx, dy)
    if d < 1.0:
        return BLACK                        # spindle hole
    if d < 3.2:
        return gold(1.3) if d < 2.2 else gold(0.75)   # label
    if d > 7.0:
        return green(0.3)                   # outer edge
    theta = math.atan2(dy, dx)
    glint = max(math.cos(2 * (theta - angle)), 0.0) ** 6
    groove = 0.08 if int(d * 1.6) % 2 else 0.0
    return dither(green, 0.5 + groove + 1.1 * glint, x, y)


def make_disc(angle):
    img = Image.new("RGBA", (16, 16), (0, 0, 0, 0))
    px = img.load()
    mask = disc_mask()
    for y in range(16):
        for x in range(16):
            if mask[y][x]:
                px[x, y] = disc_colour(x, y, angle) + (255,)
    return img


def make_discs():
    files = {}
    for i, angle in enumerate((math.radians(-45), math.radians(45)), start=1):
        disc = make_disc(angle)
        transparent = sum(1 for p in disc.getdata() if p[3] == 0)
        assert transparent == 59, transparent
        files[f"skin/disc-{i}.png"] = png(disc)
    return files


# --------------------------------------------------------------------------
# Splash

SPLASH_SIZE = (362, 173)
SPLASH_FRAMES = 7
SPLASH_LOGO_CELL = 6


def splash_logo_origin():
    width = logo_width("QUILLFEN", SPLASH_LOGO_CELL)
    return (SPLASH_SIZE[0] - width) // 2 - 2, 22


def draw_splash_backdrop(px):
    w, h = SPLASH_SIZE
    vertical_gradient(px, (0, 0, w, h), green, 0.0, 0.3)
    paint_rect(px, (0, 0, w, h), lambda x, y: (
        green(0.4) if y > h * 0.55 and shade_on(1, x, y) else None))
    outline_rect(px, (0, 0, w, h), gold(1.3), gold(0.5))
    outline_rect(px, (1, 1, w - 2, h - 2), gold(0.6), gold(0.25))


def sweep_light(frame):
    """Diagonal band of light crossing the logo; frame 0 leaves it unlit."""
    if frame == 0:
        return None
    lx, ly = splash_logo_origin()
    span = logo_width("QUILLFEN", SPLASH_LOGO_CELL) + 80
    centre = lx - 40 + span * frame / (SPLASH_FRAMES - 1)

    def light(x, y):
        distance = abs((x - centre) + 0.6 * (y - ly - 21))
        return max(0.0, 1.0 - distance / 28.0) * 1.1
    return light


def draw_centre_fade_bar(px, rect):
    """Full block in the middle thinning to light shade at both ends."""
    x, y, w, h = rect

    def colour_at(xx, yy):
        level = 4 - int(4 * abs(xx - x - w / 2) / (w / 2 + 1))
        return gold(0.6) if shade_on(level, xx, yy) else None
    paint_rect(px, rect, colour_at)


def draw_progress(px, frame):
    """Seven shade blocks; the filled count follows the frame number."""
    for i in range(SPLASH_FRAMES):
        rect = (246 + i * 14, 145, 10, 12)
        level = 4 if i <= frame else 1
        fill_rect(px, rect, gold(0.12))
        shade_rect(px, rect, level, gold(1.25 - 0.05 * i) if i <= frame else green(0.7))


def render_splash(frame):
    img = Image.new("RGB", SPLASH_SIZE, BLACK)
    px = img.load()
    draw_splash_backdrop(px)
    lx, ly = splash_logo_origin()
    draw_block_logo(px, lx, ly, "QUILLFEN", SPLASH_LOGO_CELL, sweep_light(frame))
    draw_centre_fade_bar(px, (20, 120, SPLASH_SIZE[0] - 40, 2))
    title = "Quillfen Art Pack 01"
    draw_text(px, (SPLASH_SIZE[0] - text_width(title, 2)) // 2, 90, title,
              lambda r: green(1.7 - 0.12 * r), scale=2, shadow=BLACK)
    draw_text(px, 14, 148, "orvelle art viewer", lambda r: gold(0.8), shadow=BLACK)
    dots = "..."[: 1 + frame // 3]
    draw_text(px, 192, 148, "loading" + dots, lambda r: green(1.3), shadow=BLACK)
    draw_progress(px, frame)
    return img


def make_splash():
    files = {}
    for frame in range(SPLASH_FRAMES):
        files[f"splash/frame-{frame}.png"] = png(render_splash(frame))
    return files


# --------------------------------------------------------------------------
# Program icon: a gold "Q" ring with a green tail on a black tile.

def rounded_tile_distance(x, y, size):
    """Signed distance from a pixel centre to the edge of the rounded tile."""
    return tile_edge_distance(x + 0.5, y + 0.5, size)


def tile_edge_distance(px, py, size):
    """Signed distance from a point to the edge of the rounded tile."""
    half, radius = size / 2, size / 7
    qx = abs(px - half) - (half - radius)
    qy = abs(py - half) - (half - radius)
    outside = math.hypot(max(qx, 0), max(qy, 0))
    return outside + min(max(qx, qy), 0) - radius


def icon_colour(x, y, size):
    edge = rounded_tile_distance(x, y, size)
    if edge > 0:
        return None
    if edge > -1:
        return gold(1.2) if x + y < size else gold(0.55)
    cx, cy = x + 0.5 - size / 2, y + 0.5 - size * 0.46
    d = math.hypot(cx, cy)
    outer, thick = size * 0.34, max(2.0, size * 0.12)
    along = (cx + cy) / math.sqrt(2)
    across = abs(cx - cy) / math.sqrt(2)
    if outer * 0.45 < along < outer * 1.3 and across < thick * 0.55 * (1.4 - along / outer / 1.3):
        return dither(green, 1.5, x, y)       # quill-shaped tail of the Q
    if outer - thick <= d < outer:
        return dither(gold, 1.6 - 0.9 * (cy + outer) / (2 * outer), x, y)
    return green(0.28) if cy > 0 and shade_on(1, x, y) else BLACK


def make_icon(size):
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    px = img.load()
    for y in range(size):
        for x in range(size):
            colour = icon_colour(x, y, size)
            if colour is not None:
                px[x, y] = colour + (255,)
    return img


def to_icon_palette(img):
    """256-colour copy for old icon readers; transparent corners become black."""
    flat = Image.new("RGB", img.size, BLACK)
    flat.paste(img, mask=img.getchannel("A"))
    return to_palette(flat)


# --------------------------------------------------------------------------
# Large program icons (128 and 256 px), drawn for their size: the same "Q"
# with smooth, antialiased edges, a lit gold ring, a quill with barbs, a
# shaft and a nib for a tail, and shade dots as big as text-mode pixels.

LARGE_ICON_SIZES = (128, 256)
ICON_LIGHT = (-0.45, -0.6, 0.66)          # from the top left, towards the viewer


def blend(a, b, t):
    """Unrounded blend of two colours; the large icons need no palette."""
    t = max(0.0, min(1.0, t))
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def smooth_gold(t):
    return blend(BLACK, GOLD, t) if t <= 1 else blend(GOLD, WHITE, (t - 1) * 0.8)


def smooth_green(t):
    return blend(BLACK, GREEN, t) if t <= 1 else blend(GREEN, WHITE, (t - 1) * 0.8)


class LargeIcon:
    """Geometry of one large icon; colour_at(x, y) samples it at a point."""

    def __init__(self, size):
        self.size = size
        self.unit = size / 128                      # one pixel of the 128 px icon
        self.border = size / 40
        self.dot = size / 64                        # a shade dot, as a text-mode pixel
        self.centre = (size / 2, size * 0.46)
        self.outer = size * 0.34
        self.thick = size * 0.12
        norm = math.sqrt(sum(c * c for c in ICON_LIGHT))
        self.light = tuple(c / norm for c in ICON_LIGHT)

    def colour_at(self, x, y):
        edge = tile_edge_distance(x, y, self.size)
        if edge > 0:
            return None
        if edge > -self.border:
            return self.border_colour(x, y, -edge / self.border)
        if edge > -self.border - 1.5 * self.unit:
            return smooth_gold(0.12)
        quill = self.quill_colour(x, y)
        if quill is not None:
            return quill
        colour = self.ring_colour(x, y)
        if colour is None:
            colour = self.backdrop_colour(x, y)
        if self.in_quill_shadow(x, y):
            colour = blend(colour, BLACK, 0.55)
        return colour

    def border_colour(self, x, y, depth):
        """A rounded gold rim: bright on the top left, dim on the bottom right."""
        lit = max(0.0, min(1.0, 0.5 + (self.size - x - y) / (self.size * 0.3)))
        profile = math.sin(math.pi * depth)
        return smooth_gold((0.3 + 0.4 * profile) * (1 - lit) + (0.6 + 0.9 * profile) * lit)

    def backdrop_colour(self, x, y):
        """Black, with light then medium shade dots below the ring's middle."""
        below = (y - self.centre[1]) / self.size
        level = 0 if below < 0 else 1 if below < 0.3 else 2
        return (green(0.28) if shade_on(level, int(x // self.dot), int(y // self.dot))
                else BLACK)

    def ring_colour(self, x, y):
        """A gold tube lit from the top left, with a dark rim on both edges."""
        cx, cy = x - self.centre[0], y - self.centre[1]
        d = math.hypot(cx, cy)
        half = self.thick / 2
        across = (d - (self.outer - half)) / half
        if abs(across) > 1 + 1.5 * self.unit / half:
            return None
        if abs(across) > 1:
            return smooth_gold(0.12)
        rx, ry = cx / d, cy / d
        normal = (across * rx, across * ry, math.sqrt(1 - across * across))
        diffuse = max(0.0, sum(n * l for n, l in zip(normal, self.light)))
        height = 1 - (cy + self.outer) / (2 * self.outer)
        colour = smooth_gold(0.25 + 0.95 * diffuse + 0.4 * height)
        return blend(colour, WHITE, 0.75 * diffuse ** 24)

    def quill_axes(self, x, y):
        """Distance along the tail's diagonal from the ring centre, and across it."""
        cx, cy = x - self.centre[0], y - self.centre[1]
        return (cx + cy) / math.sqrt(2), (cx - cy) / math.sqrt(2)

    def vane_half_width(self, along, side):
        """The feather's width: round at the tip inside the ring, thin at its base."""
        start, end = self.outer * 0.12, self.outer * 1.14
        s = (along - start) / (end - start)
        if not 0 < s < 1:
            return 0.0
        width = self.thick * 0.7 * math.sin(math.pi * s ** 0.65)
        return width if side > 0 else width * 0.78

    def quill_colour(self, x, y):
        along, across = self.quill_axes(x, y)
        nib = self.nib_colour(along, across)
        if nib is not None:
            return nib
        shaft = self.unit * (0.6 + 1.0 * (along - self.outer * 0.12) / self.outer)
        if abs(across) < shaft and self.outer * 0.14 < along < self.outer * 1.2:
            return blend(GREEN, WHITE, 0.65)
        width = self.vane_half_width(along, across)
        if (width == 0 or abs(across) >= width + 1.5 * self.unit
                or self.in_notch(along, across, width)):
            return None
        if abs(across) >= width:
            return smooth_green(0.15)
        return self.barb_colour(along, across, width)

    def barb_colour(self, along, across, width):
        """Barbs slant from the shaft towards the tip; the lit side is paler."""
        phase = (along + abs(across) * 0.9) / (self.size / 42) % 1.0
        light = 1.55 if across < 0 else 1.3
        light -= 0.35 * abs(across) / width
        return smooth_green(light - (0.55 if phase < 0.22 else 0.0))

    def in_notch(self, along, across, width):
        """A split in the upper vane, where two barbs have come apart."""
        barb = int((along + abs(across) * 0.9 - self.outer * 0.12) / (self.size / 42))
        return across > 0.4 * width and barb == 6

    def nib_colour(self, along, across):
        """The cut end of the quill: a gold point with a dark slit."""
        start, tip = self.outer * 1.16, self.outer * 1.36
        if not start <= along <= tip:
            return None
        half = 2.4 * self.unit * (tip - along) / (tip - start)
        if abs(across) > half:
            return None
        if abs(across) < 0.5 * self.unit and along < tip - 3 * self.unit:
            return smooth_gold(0.2)
        return smooth_gold(1.7 if across < 0 else 1.1)

    def in_quill_shadow(self, x, y):
        """The quill lies on the ring: its shadow falls to the bottom right."""
        shift = 3 * self.unit
        along, across = self.quill_axes(x - shift, y - shift)
        return (abs(across) < self.vane_half_width(along, across)
                or self.nib_colour(along, across) is not None)


def average_sample(samples):
    """RGBA of a pixel from its samples; None samples are transparent."""
    opaque = [s for s in samples if s is not None]
    if not opaque:
        return (0, 0, 0, 0)
    rgb = tuple(int(round(sum(s[i] for s in opaque) / len(opaque))) for i in range(3))
    return rgb + (int(round(255 * len(opaque) / len(samples))),)


def samples_agree(samples):
    if any(s is None for s in samples):
        return all(s is None for s in samples)
    return all(max(abs(a[i] - b[i]) for i in range(3)) < 6
               for a in samples for b in samples)


def large_icon_pixel(icon, x, y):
    """Four samples where the picture is smooth, sixteen along its edges."""
    coarse = [icon.colour_at(x + fx, y + fy) for fy in (0.25, 0.75) for fx in (0.25, 0.75)]
    if samples_agree(coarse):
        return average_sample(coarse)
    fine = [(i + 0.5) / 4 for i in range(4)]
    return average_sample([icon.colour_at(x + fx, y + fy) for fy in fine for fx in fine])


def make_large_icon(size):
    icon = LargeIcon(size)
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    px = img.load()
    for y in range(size):
        for x in range(size):
            px[x, y] = large_icon_pixel(icon, x, y)
    return img


def make_icons():
    icons = [make_icon(size) for size in (16, 32, 48)]
    files = {f"icon/icon-{icon.width}.png": png(icon) for icon in icons}
    # The writer skips sizes above the first image's, so the largest goes first;
    # each size then gets a 32-bit entry and a 256-colour entry.
    frames = icons[::-1] + [to_icon_palette(icon) for icon in icons]
    ico = io.BytesIO()
    frames[0].save(ico, format="ICO", bitmap_format="bmp",
                   sizes=[(s, s) for s in (16, 32, 48)], append_images=frames[1:])
    files["icon/orvelle.ico"] = ico.getvalue()
    for size in LARGE_ICON_SIZES:
        files[f"icon/icon-{size}.png"] = png(make_large_icon(size))
    return files


# --------------------------------------------------------------------------
# Pointers

HAND_PARTS = [  # rectangles (x, y, w, h) whose union is the hand
    (11, 2, 3, 13),                          # index finger, tip at row 1
    (15, 8, 3, 7), (19, 9, 3, 6), (23, 10, 2, 5),   # folded fingers
    (4, 12, 5, 4),                           # thumb
    (7, 14, 18, 8), (8, 22, 16, 2),          # palm
    (9, 24, 14, 4),                          # cuff
]
HAND_GAPS = [(14, 9, 1, 4), (18, 10, 1, 3), (22, 11, 1, 2), (7, 16, 2, 1)]  # creases


def hand_mask():
    mask = set()
    for x, y, w, h in HAND_PARTS:
        mask |= {(xx, yy) for xx in range(x, x + w) for yy in range(y, y + h)}
    mask |= {(14, y) for y in range(13, 15)} | {(18, y) for y in range(13, 15)}
    mask |= {(22, 13), (22, 14), (10, 13), (10, 14)}
    return mask


def hand_pixel(x, y, mask):
    if (x, y) not in mask:
        near = any((x + dx, y + dy) in mask for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
        return BLACK if near else None
    if any(inside(gap, x, y) for gap in HAND_GAPS) or y == 24:
        return BLACK
    if y > 24:
        return gold(1.25) if y < 26 else gold(0.8)
    if (x + 1, y) not in mask or (x, y + 1) not in mask:
        return (0xB8, 0xB8, 0xB0)
    return WHITE


def make_hand():
    img = Image.new("RGBA", (32, 32), (0, 0, 0, 0))
    px = img.load()
    mask = hand_mask()
    for y in range(32):
        for x in range(32):
            colour = hand_pixel(x, y, mask)
            if colour is not None:
                px[x, y] = colour + (255,)
    assert px[12, 1][3] == 255 and all(px[x, 0][3] == 0 for x in range(32))
    assert len(img.getcolors()) <= 16
    return {"cursors/hand.png": png(img)}


def not_available_pixel(x, y):
    """Red ring with a diagonal bar, outlined in black, centred on (15, 15)."""
    d = math.hypot(x - 15, y - 15)
    bar = abs((x - 15) - (y - 15)) / math.sqrt(2)
    if 9.5 <= d <= 12.5 or (d < 9.5 and bar <= 2.0):
        return RED
    if 8.5 <= d <= 13.5 or (d < 9.5 and bar <= 3.0):
        return BLACK
    return None


def make_not_available():
    img = Image.new("RGBA", (32, 32), (0, 0, 0, 0))
    px = img.load()
    for y in range(32):
        for x in range(32):
            colour = not_available_pixel(x, y)
            if colour is not None:
                px[x, y] = colour + (255,)
    return {"cursors/not-available.png": png(img)}


# --------------------------------------------------------------------------

def png(img):
    """The picture as PNG bytes: no time stamp or other varying chunk."""
    data = io.BytesIO()
    img.save(data, format="PNG", optimize=False)
    return data.getvalue()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=REPO,
                        help="write under DIR/assets/ (default: the repository)")
    assets = parser.parse_args().out / "assets"
    files = {}
    for make in (make_skin, make_discs, make_splash, make_icons, make_hand, make_not_available):
        files.update(make())
    for relative, data in files.items():
        path = assets / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
    print("artwork written to", assets)
    return 0


if __name__ == "__main__":
    sys.exit(main())
