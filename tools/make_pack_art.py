#!/usr/bin/env python3
"""Generate every art file of the Quillfen Art Pack 01 as CP437 text.

Run:  python3 tools/make_pack_art.py
Writes pack/quillfen.nfo and the artist folders under pack/. Every random
choice uses a fixed seed, so a re-run rewrites identical bytes. Lines end with
CR LF, hold at most 80 columns and never contain tabs or control bytes.
"""

import math
import random
import sys
from pathlib import Path

PACK_DIR = Path(__file__).resolve().parent.parent / "pack"
MAX_COLUMNS = 80

# ---------------------------------------------------------------------------
# CP437: our own 256-entry table, one row of 16 glyphs per high nibble.
# Entry 0x00 is a placeholder; the low range shows the classic pictographs.
# ---------------------------------------------------------------------------
CP437_ROWS = [
    "\x00☺☻♥♦♣♠•◘○◙♂♀♪♫☼",
    "►◄↕‼¶§▬↨↑↓→←∟↔▲▼",
    " !\"#$%&'()*+,-./",
    "0123456789:;<=>?",
    "@ABCDEFGHIJKLMNO",
    "PQRSTUVWXYZ[\\]^_",
    "`abcdefghijklmno",
    "pqrstuvwxyz{|}~⌂",
    "ÇüéâäàåçêëèïîìÄÅ",
    "ÉæÆôöòûùÿÖÜ¢£¥₧ƒ",
    "áíóúñÑªº¿⌐¬½¼¡«»",
    "░▒▓│┤╡╢╖╕╣║╗╝╜╛┐",
    "└┴┬├─┼╞╟╚╔╩╦╠═╬╧",
    "╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀",
    "αßΓπΣσµτΦΘΩδ∞φε∩",
    "≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00a0",
]
CP437_TABLE = "".join(CP437_ROWS)
assert len(CP437_TABLE) == 256

# Bytes a text viewer or terminal may treat as control codes (NUL, bell,
# backspace, tab, line feed, form feed, carriage return, end-of-file, escape).
UNSAFE_BYTES = {0x00, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x1A, 0x1B}

UNICODE_TO_CP437 = {
    ch: code for code, ch in enumerate(CP437_TABLE) if code not in UNSAFE_BYTES
}


def encode_line(text, where):
    """Map one line of Unicode art to CP437 bytes, refusing unknown glyphs."""
    out = bytearray()
    for column, ch in enumerate(text):
        code = UNICODE_TO_CP437.get(ch)
        if code is None:
            raise ValueError(f"{where}: column {column + 1}: {ch!r} has no safe CP437 byte")
        out.append(code)
    return bytes(out)


def write_art(relative_path, lines):
    """Write lines as CP437 with CR LF endings; return the line count."""
    encoded = []
    for number, line in enumerate(lines, 1):
        line = line.rstrip(" ")
        if len(line) > MAX_COLUMNS:
            raise ValueError(f"{relative_path}:{number}: {len(line)} columns")
        encoded.append(encode_line(line, f"{relative_path}:{number}"))
    target = PACK_DIR / relative_path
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


def pixels_to_cells(pixels, width, height_rows):
    return [
        "".join(HALF_BLOCKS[((x, y * 2) in pixels, (x, y * 2 + 1) in pixels)] for x in range(width))
        for y in range(height_rows)
    ]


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


def outline_word(lines, style=DOUBLE_BY_DIRS, scale_y=2):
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
            row.append(style[dirs_key(dirs)] if dirs else " ")
        out.append("".join(row))
    return out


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


def stretch_rows(lines, factor=2):
    """Double the height of half-block art: each half pixel becomes a cell."""
    pixels = cells_to_pixels(lines)
    out = []
    for y in range(len(lines) * 2):
        out.append("".join("█" if (x, y) in pixels else " " for x in range(max(len(l) for l in lines))))
    return out


def pad_block(lines, width=None):
    width = width or max(len(l) for l in lines)
    return [l.ljust(width) for l in lines]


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
