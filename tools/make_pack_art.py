#!/usr/bin/env python3
"""Generate every art file of the Quillfen Art Pack 01 as CP437 text.

Run:  python3 tools/make_pack_art.py [--out DIR]
Writes pack/quillfen.nfo and the artist folders under DIR/pack/ (DIR is the
repository by default). The artists and their order come from
pack/artists.tsv. Every random choice uses a fixed seed, so a re-run rewrites
identical bytes. Lines end with CR LF, hold at most 80 columns and never
contain tabs or control bytes.
"""

import argparse
import math
import random
import sys
from pathlib import Path

import cp437
from pack_artists import read_artists

REPO = Path(__file__).resolve().parent.parent
MAX_COLUMNS = 80

# Bytes a text viewer or terminal may treat as control codes (NUL, bell,
# backspace, tab, line feed, form feed, carriage return, end-of-file, escape).
UNSAFE_BYTES = {0x00, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x1A, 0x1B}

UNICODE_TO_CP437 = cp437.byte_for_char(excluded=UNSAFE_BYTES)


def encode_line(text, where):
    """Map one line of Unicode art to CP437 bytes, refusing unknown glyphs."""
    out = bytearray()
    for column, ch in enumerate(text):
        code = UNICODE_TO_CP437.get(ch)
        if code is None:
            raise ValueError(f"{where}: column {column + 1}: {ch!r} has no safe CP437 byte")
        out.append(code)
    return bytes(out)


def write_art(pack_dir, relative_path, lines):
    """Write lines as CP437 with CR LF endings; return the line count."""
    encoded = []
    for number, line in enumerate(lines, 1):
        line = line.rstrip(" ")
        if len(line) > MAX_COLUMNS:
            raise ValueError(f"{relative_path}:{number}: {len(line)} columns")
        encoded.append(encode_line(line, f"{relative_path}:{number}"))
    target = pack_dir / relative_path
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(b"".join(line + b"\r\n" for line in encoded))
    return len(encoded)


# ---------------------------------------------------------------------------
# Canvas: a grid of characters with clipping.
# ---------------------------------------------------------------------------
class Canvas:
    def __init__(self, width, height, fill=" "):
        self.width = width
        self.height = height
        self.cells = [[fill] * width for _ in range(height)]

    def inside(self, x, y):
        return 0 <= x < self.width and 0 <= y < self.height

    def get(self, x, y):
        return self.cells[y][x] if self.inside(x, y) else " "

    def put(self, x, y, ch):
        if self.inside(x, y):
            self.cells[y][x] = ch

    def text(self, x, y, string):
        for i, ch in enumerate(string):
            self.put(x + i, y, ch)

    def centre(self, y, string):
        self.text((self.width - len(string)) // 2, y, string)

    def blit(self, x, y, lines, transparent=" "):
        for dy, line in enumerate(lines):
            for dx, ch in enumerate(line):
                if ch != transparent:
                    self.put(x + dx, y + dy, ch)

    def box(self, x, y, w, h, style="double"):
        tl, top, tr, side, bl, br = BOX_STYLES[style]
        self.text(x, y, tl + top * (w - 2) + tr)
        self.text(x, y + h - 1, bl + top * (w - 2) + br)
        for row in range(y + 1, y + h - 1):
            self.put(x, row, side)
            self.put(x + w - 1, row, side)

    def fill(self, x, y, w, h, ch):
        for row in range(y, y + h):
            for col in range(x, x + w):
                self.put(col, row, ch)

    def lines(self):
        return ["".join(row).rstrip() for row in self.cells]


BOX_STYLES = {
    "double": "╔═╗║╚╝",
    "single": "┌─┐│└┘",
    "wide": "╒═╕│╘╛",
    "tall": "╓─╖║╙╜",
}

SHADES = " ░▒▓█"

# Box glyphs by the directions their strokes leave the cell.
SINGLE_BY_DIRS = {
    "NS": "│", "EW": "─", "ES": "┌", "SW": "┐", "NE": "└", "NW": "┘",
    "NES": "├", "NSW": "┤", "ESW": "┬", "NEW": "┴", "NESW": "┼",
    "N": "│", "S": "│", "E": "─", "W": "─",
}
DOUBLE_BY_DIRS = {
    "NS": "║", "EW": "═", "ES": "╔", "SW": "╗", "NE": "╚", "NW": "╝",
    "NES": "╠", "NSW": "╣", "ESW": "╦", "NEW": "╩", "NESW": "╬",
    "N": "║", "S": "║", "E": "═", "W": "═",
}


def dirs_key(dirs):
    return "".join(d for d in "NESW" if d in dirs)


# ---------------------------------------------------------------------------
# Half-block pixels: a cell holds two stacked pixels (▀ ▄ █).
# ---------------------------------------------------------------------------
HALF_BLOCKS = {(False, False): " ", (True, False): "▀", (False, True): "▄", (True, True): "█"}
CELL_TO_HALVES = {" ": (False, False), "▀": (True, False), "▄": (False, True), "█": (True, True)}


def cells_to_pixels(lines):
    """Turn half-block text into a set of (x, y) pixels, two per row."""
    pixels = set()
    for row, line in enumerate(lines):
        for col, ch in enumerate(line):
            top, bottom = CELL_TO_HALVES.get(ch, (False, False))
            if top:
                pixels.add((col, row * 2))
            if bottom:
                pixels.add((col, row * 2 + 1))
    return pixels


# ---------------------------------------------------------------------------
# Shape fields: sample a function at two points per cell and pick a glyph.
# Coordinates are in screen dots: a cell is 6 wide and 8 tall.
# ---------------------------------------------------------------------------
CELL_W, CELL_H = 6.0, 8.0


def cell_glyph(top, bottom):
    """Glyph for two shade levels (0..4) stacked in one cell."""
    if top == bottom:
        return SHADES[top]
    if max(top, bottom) == 4 and min(top, bottom) <= 1:
        return "▀" if top == 4 else "▄"
    return SHADES[(top + bottom + 1) // 2]


def render_field(level_at, width, height):
    """Lines of text for level_at(x, y) -> 0..4 sampled on each half cell."""
    rows = []
    for row in range(height):
        cells = []
        for col in range(width):
            x = (col + 0.5) * CELL_W
            top = level_at(x, (row + 0.25) * CELL_H)
            bottom = level_at(x, (row + 0.75) * CELL_H)
            cells.append(cell_glyph(top, bottom))
        rows.append("".join(cells))
    return rows


# ---------------------------------------------------------------------------
# Deterministic 1-D value noise for horizons and terrain.
# ---------------------------------------------------------------------------
def value_noise(seed, length, scale, octaves=3):
    rng = random.Random(seed)
    total = [0.0] * length
    amplitude, weight = 1.0, 0.0
    for octave in range(octaves):
        step = max(1.0, scale / (2 ** octave))
        knots = [rng.random() for _ in range(int(length / step) + 3)]
        for i in range(length):
            pos = i / step
            k = int(pos)
            t = pos - k
            t = t * t * (3 - 2 * t)
            total[i] += amplitude * (knots[k] * (1 - t) + knots[k + 1] * t)
        weight += amplitude
        amplitude *= 0.5
    return [v / weight for v in total]


# ---------------------------------------------------------------------------
# The block font: five rows of half blocks per glyph.
# ---------------------------------------------------------------------------
BLOCK_FONT = {
    "A": ["▄█████▄", "██   ██", "███████", "██   ██", "██   ██"],
    "B": ["██████▄", "██   ██", "██████ ", "██   ██", "██████▀"],
    "C": ["▄██████", "██     ", "██     ", "██     ", "▀██████"],
    "D": ["██████▄", "██   ██", "██   ██", "██   ██", "██████▀"],
    "E": ["███████", "██     ", "█████  ", "██     ", "███████"],
    "F": ["███████", "██     ", "█████  ", "██     ", "██     "],
    "G": ["▄██████", "██     ", "██  ███", "██   ██", "▀██████"],
    "H": ["██   ██", "██   ██", "███████", "██   ██", "██   ██"],
    "I": ["██", "██", "██", "██", "██"],
    "J": ["     ██", "     ██", "     ██", "██   ██", "▀█████▀"],
    "K": ["██  ▄█▀", "██▄█▀  ", "███▄   ", "██ ▀█▄ ", "██   ██"],
    "L": ["██     ", "██     ", "██     ", "██     ", "███████"],
    "M": ["██▄  ▄██", "███▄▄███", "██ ▀▀ ██", "██    ██", "██    ██"],
    "N": ["██▄   ██", "███▄  ██", "██ ▀█▄██", "██   ▀██", "██    ██"],
    "O": ["▄█████▄", "██   ██", "██   ██", "██   ██", "▀█████▀"],
    "P": ["██████▄", "██   ██", "██████▀", "██     ", "██     "],
    "Q": ["▄█████▄ ", "██   ██ ", "██   ██ ", "██  ▀██ ", "▀████▀█▄"],
    "R": ["██████▄", "██   ██", "██████▀", "██ ▀█▄ ", "██   ██"],
    "S": ["▄██████", "██     ", "▀█████▄", "     ██", "██████▀"],
    "T": ["████████", "   ██   ", "   ██   ", "   ██   ", "   ██   "],
    "U": ["██   ██", "██   ██", "██   ██", "██   ██", "▀█████▀"],
    "V": ["██   ██", "██   ██", "██   ██", "▀█▄ ▄█▀", "  ▀█▀  "],
    "W": ["██    ██", "██    ██", "██ ▄▄ ██", "███▀▀███", "██▀  ▀██"],
    "X": ["██   ██", "▀█▄ ▄█▀", "  ███  ", "▄█▀ ▀█▄", "██   ██"],
    "Y": ["██   ██", "▀█▄ ▄█▀", " ▀███▀ ", "  ███  ", "  ███  "],
    "Z": ["███████", "    ▄█▀", "  ▄█▀  ", "▄█▀    ", "███████"],
    "0": ["▄█████▄", "██  ▄██", "██▄█▀██", "██▀  ██", "▀█████▀"],
    "1": ["▄██", " ██", " ██", " ██", " ██"],
    "2": ["▄█████▄", "     ██", "▄█████▀", "██     ", "███████"],
    "3": ["██████▄", "     ██", "  ████ ", "     ██", "██████▀"],
    "4": ["██   ██", "██   ██", "███████", "     ██", "     ██"],
    "5": ["███████", "██     ", "██████▄", "     ██", "██████▀"],
    "6": ["▄██████", "██     ", "██████▄", "██   ██", "▀█████▀"],
    "7": ["███████", "    ▄█▀", "   ██  ", "  ██   ", "  ██   "],
    "8": ["▄█████▄", "██   ██", " █████ ", "██   ██", "▀█████▀"],
    "9": ["▄█████▄", "██   ██", "▀██████", "     ██", "██████▀"],
    "-": ["     ", "     ", "████ ", "     ", "     "],
    "!": ["██", "██", "██", "  ", "██"],
    ".": ["  ", "  ", "  ", "  ", "██"],
    " ": ["   ", "   ", "   ", "   ", "   "],
}
FONT_ROWS = 5


def block_word(word, gap=1):
    """Half-block text lines for word in the block font."""
    rows = [""] * FONT_ROWS
    for i, letter in enumerate(word.upper()):
        glyph = BLOCK_FONT[letter]
        width = max(len(r) for r in glyph)
        for r in range(FONT_ROWS):
            rows[r] += glyph[r].ljust(width) + (" " * gap if i < len(word) - 1 else "")
    return rows


def drop_shadow(lines, shade="░", dx=1, dy=1):
    """Add a shade-glyph shadow offset by (dx, dy) half-block pixels."""
    pixels = cells_to_pixels(lines)
    shadow = {(x + dx, y + dy) for x, y in pixels} - pixels
    width = max(len(l) for l in lines) + dx
    height = len(lines) + (dy + 1) // 2
    out = []
    for row in range(height):
        cells = []
        for col in range(width):
            top, bottom = (col, row * 2) in pixels, (col, row * 2 + 1) in pixels
            if top or bottom:
                cells.append(HALF_BLOCKS[(top, bottom)])
            elif (col, row * 2) in shadow or (col, row * 2 + 1) in shadow:
                cells.append(shade)
            else:
                cells.append(" ")
        out.append("".join(cells))
    return out


def glow(lines, margin=3):
    """Surround half-block letters with a halo that fades ▓ ▒ ░ outwards."""
    pad_rows = (margin + 1) // 2
    pixels = {(x + margin, y + 2 * pad_rows) for x, y in cells_to_pixels(lines)}
    width = max(len(l) for l in lines) + 2 * margin
    out = []
    for row in range(len(lines) + 2 * pad_rows):
        cells = []
        for col in range(width):
            top, bottom = (col, row * 2) in pixels, (col, row * 2 + 1) in pixels
            if top or bottom:
                cells.append(HALF_BLOCKS[(top, bottom)])
                continue
            dist = nearest_distance(pixels, col, row * 2 + 0.5, margin + 1)
            cells.append(SHADES[2 - int(dist)] if dist < 2 else " ")
        out.append("".join(cells))
    return out


def nearest_distance(pixels, x, y, reach):
    """Distance from (x, y) to the nearest pixel, in cell widths; rows of
    pixels are half as tall as a cell is wide, so y counts half."""
    best = reach + 1.0
    for px in range(int(x) - reach, int(x) + reach + 1):
        for py in range(int(y) - 2 * reach, int(y) + 2 * reach + 2):
            if (px, py) in pixels:
                best = min(best, math.hypot(px - x, (py - y) * 0.66))
    return best


def outline_word(lines, style=DOUBLE_BY_DIRS, scale_y=2, inside=" "):
    """Trace the edges of half-block letters with box-drawing strokes.

    Each pixel of the letters becomes one cell (scale_y 2) or one row pair
    (scale_y 1); the strokes run along pixel borders, one cell per corner.
    """
    pixels = cells_to_pixels(lines)
    if scale_y == 1:
        pixels = {(x, y // 2) for x, y in pixels}
    width = max(x for x, _ in pixels) + 2
    height = max(y for _, y in pixels) + 2
    out = []
    for cy in range(height):
        row = []
        for cx in range(width):
            dirs = corner_dirs(pixels, cx, cy)
            if dirs:
                row.append(style[dirs_key(dirs)])
            else:
                row.append(inside if all_filled(pixels, cx, cy) else " ")
        out.append("".join(row))
    return out


def all_filled(pixels, cx, cy):
    return all((x, y) in pixels for x in (cx - 1, cx) for y in (cy - 1, cy))


def corner_dirs(pixels, cx, cy):
    """Which pixel borders meet at the corner (cx, cy)."""
    def filled(x, y):
        return (x, y) in pixels
    dirs = set()
    if filled(cx - 1, cy - 1) != filled(cx, cy - 1):
        dirs.add("N")
    if filled(cx - 1, cy) != filled(cx, cy):
        dirs.add("S")
    if filled(cx, cy - 1) != filled(cx, cy):
        dirs.add("E")
    if filled(cx - 1, cy - 1) != filled(cx - 1, cy):
        dirs.add("W")
    return dirs


def gradient_rows(lines, ramp):
    """Replace full blocks row by row with the glyphs of ramp."""
    out = []
    for row, line in enumerate(lines):
        shade = ramp[min(row, len(ramp) - 1)]
        out.append(line.replace("█", shade))
    return out


def stretch_rows(lines):
    """Double the height of half-block art: each half pixel becomes a cell."""
    pixels = cells_to_pixels(lines)
    out = []
    for y in range(len(lines) * 2):
        out.append("".join("█" if (x, y) in pixels else " " for x in range(max(len(l) for l in lines))))
    return out


def centred(lines, width=79):
    block_width = max(len(l) for l in lines)
    left = max(0, (width - block_width) // 2)
    return [" " * left + l for l in lines]


def tag(canvas, text, right=True):
    """Sign a piece in its lower corner."""
    y = canvas.height - 1
    canvas.text(canvas.width - len(text) - 1 if right else 1, y, text)


# ---------------------------------------------------------------------------
# Zorrid-: heavy block letters, halos and shade ramps.
# ---------------------------------------------------------------------------
def zorrid_logo():
    canvas = Canvas(79, 46)
    rising = gradient_rows(stretch_rows(block_word("ZORRID", gap=2)), "░▒▒▓▓█████")
    canvas.blit(0, 1, centred(drop_shadow_cells(rising)))
    canvas.centre(13, "░▒▓█ q u i l l f e n   a r t   p a c k   0 1 █▓▒░")
    fading = gradient_rows(stretch_rows(block_word("QUILLFEN")), "██████▓▓▒░")
    canvas.blit(0, 16, centred(fading))
    canvas.blit(0, 28, centred(glow(block_word("01", gap=4), margin=3)))
    bar = "".join(SHADES[4 - min(4, abs(i - 30) // 6)] for i in range(61))
    canvas.centre(38, bar)
    canvas.centre(40, "heavy letters for heavy hearts")
    tag(canvas, "zr/qf")
    return canvas.lines()


def drop_shadow_cells(lines, shade="░"):
    """Shadow one cell down and right of every non-blank cell."""
    width = max(len(l) for l in lines) + 1
    grid = [l.ljust(width) for l in lines] + [" " * width]
    out = []
    for y, line in enumerate(grid):
        row = list(line)
        for x in range(width):
            if row[x] == " " and y > 0 and x > 0 and grid[y - 1][x - 1] != " ":
                row[x] = shade
        out.append("".join(row))
    return out


def zorrid_font():
    canvas = Canvas(79, 44)
    canvas.box(0, 0, 79, 44, "wide")
    canvas.centre(1, "═╡ zorrid- block font, five rows tall, free for quillfen members ╞═")
    rows = ["ABCDEFGHI", "JKLMNOPQR", "STUVWXYZ", "01234567", "89-!."]
    y = 3
    for letters in rows:
        canvas.blit(1, y, centred(drop_shadow(block_word(letters), dx=1, dy=2), 77))
        y += 7
    canvas.text(56, y - 5, "<< use them loud")
    canvas.centre(y + 1, "▄▀ half blocks round the corners, █ does the rest ▀▄")
    canvas.text(canvas.width - 8, canvas.height - 2, "zr/qf")
    return canvas.lines()


def zorrid_melt():
    rng = random.Random(404)
    letters = stretch_rows(block_word("MELT"))
    width = max(len(l) for l in letters)
    rows = [list(l.ljust(width)) for l in letters] + [[" "] * width for _ in range(20)]
    for x in range(width):
        if rows[len(letters) - 1][x] == "█" and rng.random() < 0.7:
            drip(rows, x, len(letters), rng.randint(3, 19))
    canvas = Canvas(79, 40)
    piece = centred(["".join(r) for r in rows])
    canvas.blit(0, 3, piece)
    canvas.centre(1, "▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀")
    canvas.centre(35, "what the summer did to my font")
    tag(canvas, "zorrid-/qf")
    return canvas.lines()


def drip(rows, x, top, length):
    """Let one column run down and thin out into lighter shades."""
    for i in range(length):
        fade = i / max(1, length - 1)
        level = 4 if fade < 0.4 else 3 if fade < 0.65 else 2 if fade < 0.85 else 1
        rows[top + i][x] = SHADES[level]
    if top + length < len(rows) and length > 6:
        rows[top + length][x] = "▀" if length % 2 else "∙"


# ---------------------------------------------------------------------------
# Kettro: layered scenes built from shades.
# ---------------------------------------------------------------------------
STAR_GLYPHS = "··∙∙.+*°"


def scatter_stars(canvas, rng, top, bottom, count):
    for _ in range(count):
        canvas.put(rng.randrange(canvas.width), rng.randrange(top, bottom), rng.choice(STAR_GLYPHS))


def crescent_level(cx, cy, radius, bite_dx):
    """Level function for a crescent moon: a disc with a dark bite taken out."""
    def level_at(x, y):
        d = math.hypot(x - cx, y - cy)
        if d > radius:
            return 0
        if math.hypot(x - cx - bite_dx, y - cy + bite_dx * 0.35) < radius * 0.92:
            return 1 if d > radius - 4 else 0
        return 4
    return level_at


def skyline_heights(rng, width, low, high):
    """Building tops from left to right: (x, width, height, roof kind)."""
    buildings, x = [], 0
    while x < width:
        w = rng.randint(4, 9)
        centre_bias = 1.0 - abs((x + w / 2) / width - 0.55)
        h = int(low + (high - low) * centre_bias * rng.uniform(0.2, 1.0))
        buildings.append((x, w, h, rng.choice("flat flat step spire mast dome".split())))
        x += w + rng.choice([0, 0, 1])
    return buildings


def draw_building(canvas, ground, x, w, h, roof, body, window):
    top = ground - h
    canvas.fill(x, top, w, h, body)
    for wy in range(top + 2, ground - 1, 2):
        for wx in range(x + 1, x + w - 1, 2):
            canvas.put(wx, wy, window(wx, wy))
    mid = x + w // 2
    if roof == "step":
        canvas.fill(x + 1, top - 2, w - 2, 2, body)
    elif roof == "spire":
        canvas.put(mid, top - 1, "█")
        canvas.put(mid, top - 2, "│")
        canvas.put(mid, top - 3, "∙")
    elif roof == "mast":
        canvas.text(mid - 1, top - 1, "╥")
        canvas.put(mid - 1, top - 2, "║")
        canvas.put(mid - 1, top - 3, "°")
    elif roof == "dome":
        canvas.text(x + 1, top - 1, "▄" * (w - 2))


def reflect(canvas, horizon, rng):
    """Mirror everything above the horizon into rippled, dimmer water."""
    dim = {"█": "▒", "▓": "░", "▒": "░", "▄": "▀", "▀": "▄", "│": "│", "║": "│"}
    for d in range(1, canvas.height - horizon):
        shift = rng.choice([-1, 0, 0, 1])
        row = [dim.get(canvas.get(x - shift, horizon - d), " ") for x in range(canvas.width)]
        ripple_water(row, rng, d / (canvas.height - horizon))
        canvas.text(0, horizon + d, "".join(row))
    canvas.text(0, horizon, "▀" * canvas.width)


def ripple_water(row, rng, depth):
    """Break a reflected row with dark gaps and wave marks, more so further out."""
    x = rng.randrange(6)
    while x < len(row):
        run = rng.randint(2, 9)
        if rng.random() < 0.15 + depth * 0.5:
            for i in range(x, min(len(row), x + run)):
                row[i] = " "
            if rng.random() < 0.4:
                row[min(len(row) - 1, x + run // 2)] = "≈"
        x += run + rng.randint(2, 10)


def kettro_skyline():
    rng = random.Random(1987)
    canvas = Canvas(79, 46)
    horizon = 33
    scatter_stars(canvas, rng, 0, 20, 60)
    moon = render_field(crescent_level(390, 56, 40, bite_dx=-20), 79, 14)
    canvas.blit(0, 1, moon)
    for y in range(16, horizon):
        density = (y - 16) / (horizon - 16)
        for x in range(canvas.width):
            if rng.random() < density * 0.55:
                canvas.put(x, y, "░")
    far = skyline_heights(random.Random(7), canvas.width, 9, 24)
    for x, w, h, roof in far:
        draw_building(canvas, horizon, x, w, h, roof, "▒", lambda wx, wy: "▒")
    near = skyline_heights(rng, canvas.width, 3, 18)
    lights = random.Random(11)
    for x, w, h, roof in near:
        draw_building(canvas, horizon, x, w, h, roof, "█",
                      lambda wx, wy: "▒" if lights.random() < 0.3 else " ")
    reflect(canvas, horizon, rng)
    canvas.text(2, 1, "n i g h t   s h i f t")
    tag(canvas, "-kt!")
    return canvas.lines()


def value_noise_2d(seed, width, height, scale):
    """Smooth 2-D noise in 0..1 on a width x height grid of cells."""
    rng = random.Random(seed)
    cols, rows = int(width / scale) + 2, int(height / (scale / 2)) + 2
    knots = [[rng.random() for _ in range(cols)] for _ in range(rows)]

    def smooth(t):
        return t * t * (3 - 2 * t)

    grid = []
    for y in range(height):
        gy = y / (scale / 2)
        ky, ty = int(gy), smooth(gy - int(gy))
        line = []
        for x in range(width):
            gx = x / scale
            kx, tx = int(gx), smooth(gx - int(gx))
            top = knots[ky][kx] * (1 - tx) + knots[ky][kx + 1] * tx
            bottom = knots[ky + 1][kx] * (1 - tx) + knots[ky + 1][kx + 1] * tx
            line.append(top * (1 - ty) + bottom * ty)
        grid.append(line)
    return grid


BAYER_4 = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def dither(x, y, amount):
    """True where an ordered 4x4 pattern covers the fraction amount."""
    return BAYER_4[y % 4][x % 4] < amount * 16


def descent_sky(canvas, rng, top, horizon):
    """Stars that thin out into a dawn glow and a rising sun."""
    for y in range(top, horizon):
        depth = (y - top) / (horizon - top)
        for x in range(canvas.width):
            if depth < 0.6 and rng.random() < 0.05 * (1 - depth):
                canvas.put(x, y, rng.choice(STAR_GLYPHS))
            elif depth > 0.4 and dither(x, y, min(0.5, (depth - 0.4) * 0.9)):
                canvas.put(x, y, "░")
    sun = render_field(sun_level(237, 200, 100), 79, horizon - top)
    canvas.blit(0, top, sun)


def sun_level(cx, cy, radius):
    """A big sun whose lower half is cut by widening dark stripes."""
    def level_at(x, y):
        d = math.hypot(x - cx, (y - cy) * 1.1)
        if d >= radius:
            return 2 if d < radius + 10 else 0
        rise = (cy - y) / radius
        if rise < 0.6 and (cy - y) % 22 < 22 * (0.6 - rise) * 0.8:
            return 0
        return 4
    return level_at


def descent_mountains(canvas, top, bottom):
    """Three ranges, far to near; the near ones carry snow on their peaks."""
    layers = [(31, "▒", 0.0, 14), (32, "▓", 0.3, 9), (33, "█", 0.65, 7)]
    for seed, shade, low, scale in layers:
        heights = value_noise(seed, canvas.width, scale, octaves=3)
        span = bottom - top
        for x, h in enumerate(heights):
            peak = top + int(span * (low + (1 - low) * (1 - h) * 0.9))
            for y in range(peak, bottom):
                canvas.put(x, y, shade)
            if shade == "▓" and h > 0.62:
                canvas.put(x, peak, "▄" if h < 0.7 else "█")
                if h > 0.7:
                    canvas.put(x, peak + 1, "▀")


def descent_forest(canvas, rng, ground):
    """A band of pines standing on the shore."""
    canvas.fill(0, ground - 2, canvas.width, 2, "▓")
    x = 0
    while x < canvas.width:
        height = rng.randint(3, 7)
        draw_pine(canvas, x + 2, ground - 1, height)
        x += rng.randint(3, 6)


def draw_pine(canvas, x, base, height):
    canvas.put(x, base, "█")
    for i in range(height):
        half = (height - i) // 2
        y = base - 1 - i
        canvas.text(x - half, y, "▄" + "█" * (2 * half - 1) + "▄" if half else "▲")


def descent_strata(canvas, rng, top, bottom):
    """Soil and rock in bands, pebbles and the roots of the forest above."""
    noise = value_noise_2d(61, canvas.width, bottom - top, 7)
    for y in range(top, bottom):
        depth = (y - top) / (bottom - top)
        for x in range(canvas.width):
            v = noise[y - top][x] * 0.6 + depth * 0.5
            canvas.put(x, y, SHADES[1 + min(2, int(v * 3))])
            if rng.random() < 0.025:
                canvas.put(x, y, rng.choice("o°∙■"))
    for x in range(3, canvas.width, 9):
        grow_root(canvas, rng, x + rng.randint(-1, 1), top, rng.randint(5, 14))


def grow_root(canvas, rng, x, y, length):
    canvas.put(x, y, "│")
    for _ in range(length):
        step = rng.choice([-1, 0, 0, 1])
        if step:
            canvas.put(x, y + 1, "└" if step < 0 else "┘")
            x += step
            canvas.put(x, y + 1, "┐" if step < 0 else "┌")
        else:
            canvas.put(x, y + 1, "│")
        y += 1
    canvas.put(x, y + 1, "∙")


def descent_cave(canvas, rng, top, bottom):
    """Rock carved by a winding cave with dripping ceilings and crystals."""
    noise = value_noise_2d(77, canvas.width, bottom - top, 12)
    height = bottom - top
    for y in range(top, bottom):
        fade = min(1.0, (y - top) / 4, (bottom - 1 - y) / 4)
        for x in range(canvas.width):
            v = noise[y - top][x]
            open_air = v > 0.5 + 0.4 * (1 - fade) and 0 < (y - top) < height - 1
            canvas.put(x, y, " " if open_air else rock_glyph(v, fade))
    decorate_cave(canvas, rng, top, bottom)


def rock_glyph(v, fade):
    if fade < 1 or v < 0.3:
        return "█"
    return "▓" if v < 0.45 else "▒"


def decorate_cave(canvas, rng, top, bottom):
    for y in range(top + 1, bottom - 1):
        for x in range(canvas.width):
            if canvas.get(x, y) != " ":
                continue
            above, below = canvas.get(x, y - 1), canvas.get(x, y + 1)
            if above in "█▓▒" and rng.random() < 0.35:
                canvas.put(x, y, "▼" if rng.random() < 0.5 else "│")
            elif below in "█▓▒" and rng.random() < 0.12:
                canvas.put(x, y, rng.choice("♦♦▲∙"))


def descent_depths(canvas, rng, top, bottom):
    """An underground lake above the warm glow of the deep."""
    for y in range(top, top + 6):
        for x in range(canvas.width):
            canvas.put(x, y, "≈" if (x + y * 3) % 7 < 3 else " ")
    heights = value_noise(88, canvas.width, 8, octaves=2)
    for x, h in enumerate(heights):
        surface = top + 8 + int(h * 8)
        for y in range(surface, bottom):
            heat = (y - surface) / max(1, bottom - surface)
            canvas.put(x, y, SHADES[1 + min(3, int(heat * 4))])
        if rng.random() < 0.2:
            canvas.put(x, surface - 1 - rng.randint(0, 3), rng.choice("o°∙"))


def kettro_descent():
    rng = random.Random(3141)
    canvas = Canvas(79, 196)
    canvas.centre(1, "d   e   s   c   e   n   t")
    canvas.centre(2, "a kettro scroller, from the stars to the core")
    descent_sky(canvas, rng, 4, 40)
    descent_mountains(canvas, 22, 52)
    descent_forest(canvas, rng, 58)
    lake = Canvas(79, 76)
    lake.cells = [row[:] for row in canvas.cells[:58]] + [[" "] * 79 for _ in range(18)]
    reflect(lake, 58, rng)
    canvas.cells[58:76] = lake.cells[58:76]
    descent_strata(canvas, rng, 76, 100)
    descent_cave(canvas, rng, 100, 158)
    descent_depths(canvas, rng, 158, 190)
    canvas.fill(0, 190, 79, 6, " ")
    canvas.centre(192, "░▒▓█ t h e   c o r e █▓▒░")
    tag(canvas, "-kt!")
    return canvas.lines()


# ---------------------------------------------------------------------------
# vEnDrak: box-drawing geometry.
# ---------------------------------------------------------------------------
def vendrak_logo():
    canvas = Canvas(79, 32)
    logo = outline_word(block_word("VENDRAK", gap=1), inside="░")
    left = (canvas.width - len(logo[0])) // 2
    canvas.box(left - 3, 1, len(logo[0]) + 6, len(logo) + 4, "double")
    canvas.centre(len(logo) + 4, "╡ lines · grids · logic ╞")
    canvas.blit(left, 3, logo)
    canvas.centre(18, "┌───────────────────────────────────┐")
    canvas.centre(19, "│    v E n D r a k  for  quillfen   │")
    canvas.centre(20, "└────────┬─────────────────┬────────┘")
    canvas.centre(21, "         │                 │         ")
    canvas.centre(22, "    ■────┘    art pack 01  └────■    ")
    for y, line in enumerate(bus_lines(canvas.width, 4), 24):
        canvas.text(0, y, line)
    tag(canvas, "vd^qf")
    return canvas.lines()


def bus_lines(width, count):
    """Parallel signal lines that step down in turn without crossing."""
    rows = [[" "] * width for _ in range(count * 2)]
    for i in range(count):
        turn = 30 - i * 4
        for x in range(turn):
            rows[i][x] = "─"
        rows[i][turn] = "┐"
        for y in range(i + 1, count + i):
            rows[y][turn] = "│"
        rows[count + i][turn] = "└"
        end = width - 18 + i * 3
        for x in range(turn + 1, end):
            rows[count + i][x] = "─"
        rows[count + i][end] = "∙" if i % 2 else "■"
    return ["".join(r) for r in rows]


def vendrak_tunnel():
    """Frames shrinking towards a vanishing point, joined at the corners."""
    width, height = 79, 45
    canvas = Canvas(width, height)
    cx, cy = width // 2, height // 2 - 1
    rings = [(int(h * 1.8), h) for h in (21, 15, 10, 7, 4, 2)]
    for i, (hw, hh) in enumerate(rings):
        if i + 1 < len(rings):
            shade_band(canvas, cx, cy, (hw, hh), rings[i + 1], i)
    for i, (hw, hh) in enumerate(rings):
        canvas.box(cx - hw, cy - hh, 2 * hw + 1, 2 * hh + 1, "double" if i % 2 == 0 else "single")
    join_corners(canvas, cx, cy, rings)
    canvas.text(cx - 2, cy, "∙ ∙ ∙")
    canvas.text(2, height - 1, "no exit, only deeper.")
    tag(canvas, "vd^qf")
    return canvas.lines()


def shade_band(canvas, cx, cy, outer, inner, index):
    """Fill the strip between two frames; deeper strips get darker."""
    shade = "░ ▒ ▓ "[index % 6]
    (ow, oh), (iw, ih) = outer, inner
    for y in range(cy - oh + 1, cy + oh):
        for x in range(cx - ow + 1, cx + ow):
            if abs(x - cx) > iw or abs(y - cy) > ih:
                canvas.put(x, y, shade)


def join_corners(canvas, cx, cy, rings):
    """Corner marks that line the frames up into a tunnel."""
    for (ow, oh), (iw, ih) in zip(rings, rings[1:]):
        for sx, sy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
            steps = oh - ih
            for t in range(1, steps):
                x = cx + sx * (ow - (ow - iw) * t // steps)
                y = cy + sy * (oh - t)
                if canvas.get(x, y) not in "═─║│╔╗╚╝┌┐└┘":
                    canvas.put(x, y, "\\" if sx == sy else "/")


CHIPS = [
    (6, 6, 16, 7, "VD-01"), (48, 4, 22, 9, "QUILLFEN"), (27, 20, 24, 8, "▒▒ CORE ▒▒"),
    (6, 30, 12, 6, "RAM"), (58, 28, 14, 7, "I/O"),
]
STEP = {"N": (0, -1), "S": (0, 1), "E": (1, 0), "W": (-1, 0)}
OPPOSITE = {"N": "S", "S": "N", "E": "W", "W": "E"}


def vendrak_circuit():
    rng = random.Random(2600)
    width, height = 79, 44
    blocked = {(x, y) for cx, cy, w, h, _ in CHIPS
               for x in range(cx - 1, cx + w + 1) for y in range(cy - 1, cy + h + 1)}
    traces = {}
    for cx, cy, w, h, _ in CHIPS:
        for px in range(cx + 2, cx + w - 2, 3):
            route_trace(traces, blocked, rng, (px, cy - 1), "N", width, height)
            route_trace(traces, blocked, rng, (px, cy + h), "S", width, height)
        for py in range(cy + 2, cy + h - 1, 2):
            route_trace(traces, blocked, rng, (cx - 1, py), "W", width, height)
            route_trace(traces, blocked, rng, (cx + w, py), "E", width, height)
    canvas = Canvas(width, height)
    for (x, y), dirs in traces.items():
        canvas.put(x, y, "∙" if dirs == {"end"} else SINGLE_BY_DIRS[dirs_key(dirs - {"end"})])
    for x, y, w, h, label in CHIPS:
        draw_chip(canvas, x, y, w, h, label)
    canvas.text(2, height - 2, "┤ vEnDrak ├── board rev.01 ── signal over style ──")
    tag(canvas, "vd^qf")
    return canvas.lines()


def route_trace(traces, blocked, rng, start, heading, width, height):
    """Walk a trace out from a pin, turning now and then, until it meets
    something; it ends in a via."""
    x, y = start
    if (x, y) in traces:
        return
    came_from = OPPOSITE[heading]
    for step in range(rng.randint(4, 26)):
        dx, dy = STEP[heading]
        nx, ny = x + dx, y + dy
        if not (1 <= nx < width - 1 and 1 <= ny < height - 3) or (nx, ny) in traces or (nx, ny) in blocked:
            break
        traces[(x, y)] = {came_from, heading}
        x, y, came_from = nx, ny, OPPOSITE[heading]
        if step > 1 and rng.random() < 0.18:
            heading = rng.choice([d for d in "NESW" if d not in (heading, came_from)])
    traces[(x, y)] = {"end"}


def draw_chip(canvas, x, y, w, h, label):
    canvas.box(x, y, w, h, "double")
    canvas.fill(x + 1, y + 1, w - 2, h - 2, " ")
    for px in range(x + 2, x + w - 2, 3):
        canvas.put(px, y, "╧")
        canvas.put(px, y + h - 1, "╤")
    for py in range(y + 2, y + h - 1, 2):
        canvas.put(x, py, "╢")
        canvas.put(x + w - 1, py, "╟")
    canvas.text(x + (w - len(label)) // 2, y + h // 2, label)
    canvas.put(x + 1, y + 1, "°")


# ---------------------------------------------------------------------------
# Flannock: creatures and growing things, modelled as shapes in screen dots.
# ---------------------------------------------------------------------------
def inside_ellipse(x, y, cx, cy, rx, ry):
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def owl_eye(x, y, cx, cy):
    """Level of an eye: pale ring, dark iris, bright pupil with a glint."""
    d = math.hypot(x - cx, (y - cy) * 1.1)
    if d < 7:
        return 0 if math.hypot(x - cx + 4, y - cy + 5) < 3 else 4
    if d < 20:
        return 0
    if d < 30:
        return 4
    return None


def owl_level(x, y):
    cx = 240
    for ex in (cx - 38, cx + 38):
        eye = owl_eye(x, y, ex, 128)
        if eye is not None:
            return eye
    if abs(x - cx) < 9 - (y - 150) * 0.3 and 150 < y < 178:
        return 4
    if 312 < y < 332 and 40 < x < 450:
        return 3 if (x // 18 + y // 8) % 5 else 2
    for side in (-1, 1):
        if y < 104 and abs(x - (cx + side * 74)) < (y - 56) * 0.45 and y > 56:
            return 3
        if 300 < y < 318 and abs(x - (cx + side * 32)) < 12 and (x // 6) % 2 == 0:
            return 4
    if inside_ellipse(x, y, cx, 128, 84, 62):
        return 2 if inside_ellipse(x, y, cx, 128, 74, 52) else 3
    if inside_ellipse(x, y, cx, 214, 98, 102):
        return owl_body(x, y, cx)
    halo = math.hypot(x - cx, (y - 188) * 1.05)
    return 1 if 168 < halo < 176 else 0


def owl_body(x, y, cx):
    if inside_ellipse(x, y, cx, 230, 58, 78):
        chevron = (y + abs(x - cx) * 0.6) % 26
        return 0 if chevron < 4 else 2
    return 4 if abs(x - cx) > 80 else 3


def flannock_owl():
    canvas = Canvas(79, 46)
    canvas.blit(0, 0, render_field(owl_level, 79, 44))
    canvas.blit(2, 2, ["h o o", " ·", "  the night", "  keeper"])
    canvas.blit(62, 40, ["♣▄ ▄♣", " ▀█▀"])
    tag(canvas, "fl/qf")
    return canvas.lines()


def shell_level(x, y, cx, cy, radius):
    """A spiral shell: bright coils on a mid-tone body."""
    dx, dy = x - cx, (y - cy) * 1.05
    r = math.hypot(dx, dy)
    if r > radius:
        return None
    turns = (math.atan2(dy, dx) + math.pi) / (2 * math.pi)
    coil = (r / (radius / 3.2) - turns) % 1.0
    if coil < 0.22:
        return 4
    return 3 if coil < 0.5 else 2


def snail_level(x, y):
    shell = shell_level(x, y, 300, 196, 104)
    if shell is not None:
        return shell
    if 270 < y < 316 and 70 < x < 420 and snail_body(x, y):
        return 3 if y > 300 else 4
    for stalk_x in (92, 122):
        lean = (stalk_x - 107) * 0.6
        top = 198
        if top < y < 280 and abs(x - (stalk_x + lean * (280 - y) / 80)) < 3:
            return 4
        if math.hypot(x - (stalk_x + lean), y - top) < 8:
            return 4
    if y > 330:
        return 2 if (x * 7 // 11 + y) % 9 < 3 else 1
    return 0


def snail_body(x, y):
    head = 80 + (316 - y) * 0.2
    tail = 420 - (316 - y) * 1.6
    return head < x < tail and (x > 110 or y > 280 + (110 - x) * 0.3)


def flannock_snail():
    canvas = Canvas(79, 46)
    canvas.blit(0, 0, render_field(snail_level, 79, 46))
    for x in range(0, 79, 3):
        canvas.put(x, 40, "▄" if x % 2 else "♣")
    canvas.text(2, 2, "slow is a speed too.")
    tag(canvas, "fl/qf")
    return canvas.lines()


# ---------------------------------------------------------------------------
# qvt: small pieces with a lot of room around them.
# ---------------------------------------------------------------------------
QVT_LETTERS = {
    "q": ["▄▀▀▄", "▀▄▄█", "   █"],
    "v": ["█  █", "▀▄▄▀", "    "],
    "t": ["▄█▄ ", " █  ", " ▀▀ "],
}


def qvt_word():
    return ["  ".join(QVT_LETTERS[c][row] for c in "qvt") for row in range(3)]


def qvt_logo():
    canvas = Canvas(79, 20)
    canvas.blit(31, 3, qvt_word())
    canvas.text(31, 7, "─" * 16)
    canvas.text(31, 8, "for quillfen  01")
    canvas.text(31, 12, "pieces in here:")
    canvas.text(31, 13, "  qvt-logo.nfo")
    canvas.text(31, 14, "  qvt-tiny.asc")
    canvas.text(31, 16, "less, but better.")
    tag(canvas, "qvt")
    return canvas.lines()


TINY_PIECES = [
    ("moon", [" ▄▀▀", "█   ", " ▀▄▄"]),
    ("tea", [" ) )", "▐███▌▄", " ▀▀▀"]),
    ("cat", ["▄   ▄", "█▀▄▀█", "▀▄▄▄▀"]),
    ("home", ["  ▄▀▄", "▄▀   ▀▄", " █ ▄ █", " █▄█▄█"]),
    ("rain", ["│ ·  │", " · │ ·", "│  · │"]),
    ("key", ["▄▀▄▄▄▄", "▀▄▀ ▀ ▀"]),
    ("leaf", ["  ▄▄▀", "▄█▀", "▀"]),
    ("wave", ["▄▀▄ ▄▀▄ ▄▀▄", "   ▀   ▀"]),
    ("heart", ["▄▀▄▀▄", "▀▄ ▄▀", "  ▀"]),
]


def qvt_tiny():
    canvas = Canvas(79, 40)
    canvas.text(4, 1, "qvt · nine small things")
    for index, (name, art) in enumerate(TINY_PIECES):
        col, row = index % 3, index // 3
        x, y = 8 + col * 24, 5 + row * 11
        canvas.blit(x, y, art)
        canvas.text(x, y + 6, f"{index + 1:02d} {name}")
    tag(canvas, "qvt")
    return canvas.lines()


# ---------------------------------------------------------------------------
# The pack's information file.
# ---------------------------------------------------------------------------
GREETING = [
    "Welcome to our first pack. Five artists, one code page, two hundred",
    "and fifty-six glyphs and far too many late nights. Everything in here",
    "was drawn for this release: logos, landscapes, circuits, creatures",
    "and a few very small things. Set your viewer to eighty columns, dim",
    "the lights and scroll slowly. Some pieces are taller than your screen.",
    "That is the point.",
]

NFO_WIDTH = 79


class NfoWriter:
    """Builds the information file line by line inside a double frame."""

    def __init__(self):
        self.lines = ["╔" + "═" * (NFO_WIDTH - 2) + "╗"]

    def row(self, text="", centre=False):
        inner = NFO_WIDTH - 4
        body = text.center(inner) if centre else text.ljust(inner)
        self.lines.append("║ " + body + " ║")

    def divider(self, title=""):
        label = f"┤ {title} ├" if title else ""
        self.lines.append("╟" + ("──" + label).ljust(NFO_WIDTH - 2, "─") + "╢")

    def close(self, signature):
        fill = "═" * (NFO_WIDTH - 2 - len(signature) - 4)
        self.lines.append("╚" + fill + "╡ " + signature + " ╞" + "╝")


def quillfen_nfo(counts, artists):
    nfo = NfoWriter()
    nfo.row()
    for line in drop_shadow(block_word("QUILLFEN"), dx=1, dy=2):
        nfo.row(line, centre=True)
    nfo.row("▄" * 61, centre=True)
    nfo.row("░▒▓█  Q u i l l f e n   A r t   P a c k   0 1  █▓▒░", centre=True)
    nfo.row("eighty columns · code page 437 · no colours needed", centre=True)
    nfo.row()
    nfo.divider("hello")
    nfo.row()
    for line in GREETING:
        nfo.row("  " + line)
    nfo.row()
    nfo.divider("the crew")
    nfo.row()
    for artist in artists:
        nfo.row(f"  ■ {artist.shown_name:<10} {artist.style}")
    nfo.row()
    nfo.divider("the files")
    nfo.row()
    nfo_file_table(nfo, counts, artists)
    nfo.row()
    nfo.divider("contact")
    nfo.row()
    nfo.row("Comments, pieces for the next pack, or a kind word:", centre=True)
    nfo.row("┌──────────────────────────┐", centre=True)
    nfo.row("│   quillfen@example.org   │", centre=True)
    nfo.row("└──────────────────────────┘", centre=True)
    nfo.row("we read every letter, even the long ones.", centre=True)
    nfo.row()
    nfo.close("qf! nfo by vEnDrak")
    return nfo.lines


def nfo_file_table(nfo, counts, artists):
    rows = ["┌────────────────────────────┬───────┬──────────────┐",
            "│ file                       │ lines │ by           │",
            "├────────────────────────────┼───────┼──────────────┤",
            f"│ {'quillfen.nfo':<26} │ {'-':>5} │ {'the crew':<12} │"]
    for artist in artists:
        for path in sorted(p for p in counts if p.startswith(artist.folder + "/")):
            rows.append(f"│ {path:<26} │ {counts[path]:>5} │ {artist.shown_name:<12} │")
    rows.append("└────────────────────────────┴───────┴──────────────┘")
    for row in rows:
        nfo.row(row, centre=True)


# ---------------------------------------------------------------------------
# Entry point.
# ---------------------------------------------------------------------------
PIECES = {
    "zorrid/zr-logo.asc": zorrid_logo,
    "zorrid/zr-font.asc": zorrid_font,
    "zorrid/zr-melt.asc": zorrid_melt,
    "kettro/k-skyline.asc": kettro_skyline,
    "kettro/k-descent.asc": kettro_descent,
    "vendrak/vd-logo.asc": vendrak_logo,
    "vendrak/vd-circuit.asc": vendrak_circuit,
    "vendrak/vd-tunnel.asc": vendrak_tunnel,
    "flannock/fl-owl.asc": flannock_owl,
    "flannock/fl-snail.asc": flannock_snail,
    "qvt/qvt-logo.nfo": qvt_logo,
    "qvt/qvt-tiny.asc": qvt_tiny,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=REPO,
                        help="write under DIR/pack/ (default: the repository)")
    pack_dir = parser.parse_args().out / "pack"
    artists = read_artists()
    homeless = {path for path in PIECES if path.split("/")[0] not in {a.folder for a in artists}}
    if homeless:
        sys.exit(f"make_pack_art: no artist in pack/artists.tsv owns {sorted(homeless)}")
    counts = {path: write_art(pack_dir, path, make()) for path, make in PIECES.items()}
    counts["quillfen.nfo"] = write_art(pack_dir, "quillfen.nfo", quillfen_nfo(counts, artists))
    for path, count in counts.items():
        print(f"pack/{path:<28} {count:>4} lines")
    return 0


if __name__ == "__main__":
    sys.exit(main())
