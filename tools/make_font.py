#!/usr/bin/env python3
"""Build the CP437 6x8 bitmap font of the art area.

Writes assets/font/cp437-6x8.bin (2048 bytes), a preview sheet
assets/font/cp437-6x8.png, assets/font/README.md and the byte -> Unicode
table assets/font/cp437unicode.h (for copying art as text), under DIR (the
repository by default).

Glyph shapes: box drawing, blocks and shades are generated here; most
other glyphs start from the public-domain X11 misc-fixed 6x9 font
(Debian package xfonts-base) and many are redrawn by hand below.
The output is checked against the rules the viewer relies on; any
broken rule stops the script with an error.

Usage: python3 tools/make_font.py [--out DIR] [--source PCF]
"""

import argparse
import gzip
import struct
import sys
import zlib
from pathlib import Path

from cp437 import TABLE as CP437

CELL_W = 6
CELL_H = 8
DEFAULT_SOURCE = "/usr/share/fonts/X11/misc/6x9.pcf.gz"

BLANK_BYTES = (0x00, 0x20, 0xFF)


# ---------------------------------------------------------------------------
# Glyphs are 8 lists of 6 ints (0/1), top row first.
# ---------------------------------------------------------------------------
def empty_glyph():
    return [[0] * CELL_W for _ in range(CELL_H)]


def glyph_from_picture(rows):
    """Turn 8 strings of 6 characters ('#' lit, '.' dark) into a glyph."""
    if len(rows) != CELL_H or any(len(r) != CELL_W for r in rows):
        raise ValueError("picture must be 8 rows of 6 columns: %r" % (rows,))
    return [[1 if ch == "#" else 0 for ch in row] for row in rows]


def glyph_to_bytes(glyph):
    out = bytearray()
    for row in glyph:
        value = 0
        for x, lit in enumerate(row):
            if lit:
                value |= 0x80 >> x
        out.append(value)
    return bytes(out)


def lit_count(glyph):
    return sum(map(sum, glyph))


# ---------------------------------------------------------------------------
# PCF reader (only the tables needed for bitmaps).
# ---------------------------------------------------------------------------
PCF_METRICS = 1 << 2
PCF_BITMAPS = 1 << 3
PCF_BDF_ENCODINGS = 1 << 5
PCF_ACCELERATORS = 1 << 1
PCF_BDF_ACCELERATORS = 1 << 8


class PcfFont:
    def __init__(self, path):
        self.data = gzip.open(path).read() if str(path).endswith(".gz") \
            else Path(path).read_bytes()
        if self.data[:4] != b"\x01fcp":
            raise ValueError("%s is not a PCF font" % path)
        self.tables = self._read_toc()
        self.metrics = self._read_metrics()
        self.bitmaps = self._read_bitmaps()
        self.encoding = self._read_encoding()
        self.ascent, self.descent = self._read_ascent_descent()

    def _read_toc(self):
        count, = struct.unpack_from("<I", self.data, 4)
        tables = {}
        for i in range(count):
            kind, _, _, offset = struct.unpack_from("<IIII", self.data, 8 + 16 * i)
            tables[kind] = offset
        return tables

    def _table(self, kind):
        offset = self.tables[kind]
        fmt, = struct.unpack_from("<I", self.data, offset)
        endian = ">" if fmt & 4 else "<"
        return fmt, endian, offset + 4

    def _read_metrics(self):
        fmt, e, pos = self._table(PCF_METRICS)
        metrics = []
        if fmt & 0x100:
            count, = struct.unpack_from(e + "H", self.data, pos)
            pos += 2
            for _ in range(count):
                metrics.append(tuple(b - 0x80 for b in self.data[pos:pos + 5]))
                pos += 5
        else:
            count, = struct.unpack_from(e + "I", self.data, pos)
            pos += 4
            for _ in range(count):
                metrics.append(struct.unpack_from(e + "hhhhh", self.data, pos))
                pos += 12
        return metrics

    def _read_bitmaps(self):
        fmt, e, pos = self._table(PCF_BITMAPS)
        count, = struct.unpack_from(e + "I", self.data, pos)
        offsets = struct.unpack_from(e + "%dI" % count, self.data, pos + 4)
        base = pos + 4 + 4 * count + 16
        pad = 1 << (fmt & 3)
        msb_first = bool(fmt & 8)
        return [self._glyph_rows(base + offsets[i], self.metrics[i], pad, msb_first)
                for i in range(count)]

    def _glyph_rows(self, pos, metric, pad, msb_first):
        left, right, _, ascent, descent = metric
        width = right - left
        row_bytes = ((width + 7) // 8 + pad - 1) // pad * pad
        rows = []
        for r in range(ascent + descent):
            chunk = self.data[pos + r * row_bytes:pos + (r + 1) * row_bytes]
            shift = (lambda x: 7 - x % 8) if msb_first else (lambda x: x % 8)
            rows.append([(chunk[x // 8] >> shift(x)) & 1 for x in range(width)])
        return rows

    def _read_encoding(self):
        _, e, pos = self._table(PCF_BDF_ENCODINGS)
        min2, max2, min1, max1, _ = struct.unpack_from(e + "5h", self.data, pos)
        per_row = max2 - min2 + 1
        total = per_row * (max1 - min1 + 1)
        indices = struct.unpack_from(e + "%dH" % total, self.data, pos + 10)
        return {(min1 + k // per_row) * 256 + min2 + k % per_row: g
                for k, g in enumerate(indices) if g != 0xFFFF}

    def _read_ascent_descent(self):
        kind = PCF_BDF_ACCELERATORS if PCF_BDF_ACCELERATORS in self.tables \
            else PCF_ACCELERATORS
        _, e, pos = self._table(kind)
        return struct.unpack_from(e + "ii", self.data, pos + 8)

    def cell_grid(self, codepoint):
        """The glyph on its full font cell (ascent + descent rows), or None."""
        index = self.encoding.get(codepoint)
        if index is None:
            return None
        left, _, width, ascent, _ = self.metrics[index]
        height = self.ascent + self.descent
        grid = [[0] * max(width, CELL_W + 2) for _ in range(height)]
        for r, row in enumerate(self.bitmaps[index]):
            y = self.ascent - ascent + r
            for x, lit in enumerate(row):
                if lit and 0 <= y < height and 0 <= left + x < len(grid[0]):
                    grid[y][left + x] = 1
        return grid


def fit_source_glyph(grid, byte):
    """Cut an 8-row window out of a 9-row source cell.

    The window drops the bottom row; glyphs that reach down into it move
    up by one row (their top row is empty), which keeps one descender row.
    """
    if any(any(row[CELL_W:]) for row in grid):
        raise ValueError("source glyph for 0x%02X is wider than 6 columns" % byte)
    rows = [row[:CELL_W] for row in grid]
    if len(rows) <= CELL_H:
        return rows + [[0] * CELL_W for _ in range(CELL_H - len(rows))]
    extra = len(rows) - CELL_H
    for skip in range(extra + 1):
        window = rows[skip:skip + CELL_H]
        cut = rows[:skip] + rows[skip + CELL_H:]
        if not any(map(any, cut)):
            return window
    raise ValueError("source glyph for 0x%02X is taller than 8 rows; draw it" % byte)


# ---------------------------------------------------------------------------
# Box drawing. Single lines run along row 3 / column 2; double lines along
# rows 2 and 4 / columns 1 and 3, so every line meets its neighbour cell.
# Each glyph is (up, down, left, right), 0 none, 1 single, 2 double.
# ---------------------------------------------------------------------------
SINGLE_ROW = 3
SINGLE_COL = 2
DOUBLE_ROWS = (2, 4)
DOUBLE_COLS = (1, 3)

BOX_ARMS = {
    0xB3: (1, 1, 0, 0), 0xB4: (1, 1, 1, 0), 0xB5: (1, 1, 2, 0), 0xB6: (2, 2, 1, 0),
    0xB7: (0, 2, 1, 0), 0xB8: (0, 1, 2, 0), 0xB9: (2, 2, 2, 0), 0xBA: (2, 2, 0, 0),
    0xBB: (0, 2, 2, 0), 0xBC: (2, 0, 2, 0), 0xBD: (2, 0, 1, 0), 0xBE: (1, 0, 2, 0),
    0xBF: (0, 1, 1, 0), 0xC0: (1, 0, 0, 1), 0xC1: (1, 0, 1, 1), 0xC2: (0, 1, 1, 1),
    0xC3: (1, 1, 0, 1), 0xC4: (0, 0, 1, 1), 0xC5: (1, 1, 1, 1), 0xC6: (1, 1, 0, 2),
    0xC7: (2, 2, 0, 1), 0xC8: (2, 0, 0, 2), 0xC9: (0, 2, 0, 2), 0xCA: (2, 0, 2, 2),
    0xCB: (0, 2, 2, 2), 0xCC: (2, 2, 0, 2), 0xCD: (0, 0, 2, 2), 0xCE: (2, 2, 2, 2),
    0xCF: (1, 0, 2, 2), 0xD0: (2, 0, 1, 1), 0xD1: (0, 1, 2, 2), 0xD2: (0, 2, 1, 1),
    0xD3: (2, 0, 0, 1), 0xD4: (1, 0, 0, 2), 0xD5: (0, 1, 0, 2), 0xD6: (0, 2, 0, 1),
    0xD7: (2, 2, 1, 1), 0xD8: (1, 1, 2, 2), 0xD9: (1, 0, 1, 0), 0xDA: (0, 1, 0, 1),
}


def draw_hline(glyph, y, x0, x1):
    for x in range(min(x0, x1), max(x0, x1) + 1):
        glyph[y][x] = 1


def draw_vline(glyph, x, y0, y1):
    for y in range(min(y0, y1), max(y0, y1) + 1):
        glyph[y][x] = 1


def box_single_single(up, down, left, right):
    glyph = empty_glyph()
    draw_hline(glyph, SINGLE_ROW, 0 if left else SINGLE_COL,
               CELL_W - 1 if right else SINGLE_COL)
    draw_vline(glyph, SINGLE_COL, 0 if up else SINGLE_ROW,
               CELL_H - 1 if down else SINGLE_ROW)
    return glyph


def box_double_vertical(up, down, left, right):
    """Double vertical arms with single horizontal arms."""
    glyph = empty_glyph()
    near, far = DOUBLE_COLS
    through = up and down
    if left or right:
        x0 = 0 if left else (far if through else near)
        x1 = CELL_W - 1 if right else (near if through else far)
        draw_hline(glyph, SINGLE_ROW, x0, x1)
    for x in DOUBLE_COLS:
        draw_vline(glyph, x, 0 if up else SINGLE_ROW, CELL_H - 1 if down else SINGLE_ROW)
    return glyph


def box_double_horizontal(up, down, left, right):
    """Double horizontal arms with single vertical arms."""
    glyph = empty_glyph()
    near, far = DOUBLE_ROWS
    through = left and right
    if up or down:
        y0 = 0 if up else (far if through else near)
        y1 = CELL_H - 1 if down else (near if through else far)
        draw_vline(glyph, SINGLE_COL, y0, y1)
    for y in DOUBLE_ROWS:
        draw_hline(glyph, y, 0 if left else SINGLE_COL, CELL_W - 1 if right else SINGLE_COL)
    return glyph


def box_double_double(up, down, left, right):
    """Double lines are the outline of a one-pixel road through the cell."""
    road = {(SINGLE_COL, SINGLE_ROW)}
    if up:
        road |= {(SINGLE_COL, y) for y in range(0, SINGLE_ROW)}
    if down:
        road |= {(SINGLE_COL, y) for y in range(SINGLE_ROW + 1, CELL_H)}
    if left:
        road |= {(x, SINGLE_ROW) for x in range(0, SINGLE_COL)}
    if right:
        road |= {(x, SINGLE_ROW) for x in range(SINGLE_COL + 1, CELL_W)}
    glyph = empty_glyph()
    for (rx, ry) in road:
        for dy in (-1, 0, 1):
            for dx in (-1, 0, 1):
                x, y = rx + dx, ry + dy
                if 0 <= x < CELL_W and 0 <= y < CELL_H and (x, y) not in road:
                    glyph[y][x] = 1
    return glyph


def box_glyph(arms):
    up, down, left, right = arms
    vertical = max(up, down)
    horizontal = max(left, right)
    if vertical != 1 and horizontal != 1:
        return box_double_double(up, down, left, right)
    if vertical == 2:
        return box_double_vertical(up, down, left, right)
    if horizontal == 2:
        return box_double_horizontal(up, down, left, right)
    return box_single_single(up, down, left, right)


# ---------------------------------------------------------------------------
# Blocks and shades.
# ---------------------------------------------------------------------------
def block_glyph(rows, cols):
    glyph = empty_glyph()
    for y in rows:
        for x in cols:
            glyph[y][x] = 1
    return glyph


def light_shade_lit(x, y):
    # Period 2 across, 4 down: divides the 6 x 8 cell, so cells tile evenly.
    return (y % 4 == 0 and x % 2 == 0) or (y % 4 == 2 and x % 2 == 1)


SHADES = {
    0xB0: light_shade_lit,
    0xB1: lambda x, y: (x + y) % 2 == 0,
    0xB2: lambda x, y: not light_shade_lit(x, y),
}

BLOCKS = {
    0xDB: (range(0, 8), range(0, 6)),
    0xDC: (range(4, 8), range(0, 6)),
    0xDD: (range(0, 8), range(0, 3)),
    0xDE: (range(0, 8), range(3, 6)),
    0xDF: (range(0, 4), range(0, 6)),
}


def shade_glyph(lit):
    return [[1 if lit(x, y) else 0 for x in range(CELL_W)] for y in range(CELL_H)]


# ---------------------------------------------------------------------------
# Hand-drawn glyphs: they replace the source font's shape for that byte.
# ---------------------------------------------------------------------------
HAND_DRAWN = {
    0x01: [".####.", "#....#", "##..##", "#....#", "##..##", "#.##.#", ".####.", "......"],
    0x02: [".####.", "######", "#.##.#", "######", "#.##.#", "##..##", ".####.", "......"],
    0x05: [".###..", ".###..", "#.#.#.", "#####.", "#.#.#.", "..#...", ".###..", "......"],
    0x08: ["######", "######", "##..##", "#....#", "#....#", "##..##", "######", "######"],
    0x0A: ["######", "##..##", "#.##.#", "#.##.#", "#.##.#", "#.##.#", "##..##", "######"],
    0x10: ["#.....", "##....", "###...", "####..", "###...", "##....", "#.....", "......"],
    0x11: ["...#..", "..##..", ".###..", "####..", ".###..", "..##..", "...#..", "......"],
    0x24: ["..#...", ".####.", "#.#...", ".###..", "..#.#.", "####..", "..#...", "......"],
    0x80: ["......", "..##..", ".#..#.", ".#....", ".#....", ".#..#.", "..##..", "...#.."],
    0x9E: ["##....", "#.#...", "##.#..", "#.###.", "#..#..", "#..#..", "#...#.", "......"],
    0xE0: ["......", "......", "......", ".##.#.", "#..#..", "#..#..", ".##.#.", "......"],
    0xEC: ["......", "......", "......", ".#.#..", "#.#.#.", ".#.#..", "......", "......"],
    0xEE: ["......", "......", "..###.", ".#....", ".###..", ".#....", "..###.", "......"],
    0xF2: ["##....", "..##..", "....#.", "..##..", "##....", "......", "#####.", "......"],
    0xF3: ["...##.", ".##...", "#.....", ".##...", "...##.", "......", "#####.", "......"],
    0xF9: ["......", "......", "......", "..##..", "..##..", "......", "......", "......"],
    0xFA: ["......", "......", "......", "......", "..#...", "......", "......", "......"],
    0xFB: ["...###", "...#..", "...#..", "...#..", "#.#...", ".##...", "..#...", "......"],
}


# ---------------------------------------------------------------------------
# Assembling the font.
# ---------------------------------------------------------------------------
def source_glyph(font, byte):
    grid = font.cell_grid(ord(CP437[byte]))
    if grid is None:
        raise ValueError("source font has no glyph for 0x%02X (U+%04X)"
                         % (byte, ord(CP437[byte])))
    return fit_source_glyph(grid, byte)


def make_glyph(font, byte):
    if byte in BLANK_BYTES:
        return empty_glyph()
    if byte in BOX_ARMS:
        return box_glyph(BOX_ARMS[byte])
    if byte in BLOCKS:
        return block_glyph(*BLOCKS[byte])
    if byte in SHADES:
        return shade_glyph(SHADES[byte])
    if byte in HAND_DRAWN:
        return glyph_from_picture(HAND_DRAWN[byte])
    return source_glyph(font, byte)


def build_font(source_path):
    font = PcfFont(source_path)
    return [make_glyph(font, byte) for byte in range(256)]


# ---------------------------------------------------------------------------
# Checks: the rules the viewer and its tests rely on.
# ---------------------------------------------------------------------------
def check_blanks_and_ink(glyphs):
    errors = []
    for byte, glyph in enumerate(glyphs):
        lit = lit_count(glyph)
        if byte in BLANK_BYTES and lit:
            errors.append("0x%02X must be blank" % byte)
        if byte not in BLANK_BYTES and not lit:
            errors.append("0x%02X has no lit pixel" % byte)
    return errors


def check_distinct(glyphs):
    seen = {}
    errors = []
    for byte, glyph in enumerate(glyphs):
        if byte in BLANK_BYTES:
            continue
        key = glyph_to_bytes(glyph)
        if key in seen:
            errors.append("0x%02X looks the same as 0x%02X" % (byte, seen[key]))
        seen[key] = byte
    return errors


def check_blocks(glyphs):
    errors = []
    for byte, (rows, cols) in BLOCKS.items():
        for y in range(CELL_H):
            for x in range(CELL_W):
                want = 1 if (y in rows and x in cols) else 0
                if glyphs[byte][y][x] != want:
                    errors.append("block 0x%02X wrong at column %d row %d" % (byte, x, y))
    return errors


def check_shades(glyphs):
    errors = []
    for byte in SHADES:
        glyph = glyphs[byte]
        for y in range(CELL_H):
            for x in range(CELL_W):
                # Repeats every 2 columns and 4 rows, so it also runs on
                # unbroken into the next cell in each direction.
                if glyph[y][x] != glyph[y][(x + 2) % CELL_W] or \
                        glyph[y][x] != glyph[(y + 4) % CELL_H][x]:
                    errors.append("shade 0x%02X does not tile at %d,%d" % (byte, x, y))
    counts = [lit_count(glyphs[b]) for b in (0xB0, 0xB1, 0xB2)]
    if not counts[0] < counts[1] < counts[2]:
        errors.append("shade densities not increasing: %s" % counts)
    return errors


def edge_pixels_for(weight, single, double):
    return {0: set(), 1: {single}, 2: set(double)}[weight]


def check_box_edges(glyphs):
    """Each arm meets the cell edge exactly at its line positions."""
    errors = []
    last_x, last_y = CELL_W - 1, CELL_H - 1
    for byte, (up, down, left, right) in BOX_ARMS.items():
        g = glyphs[byte]
        edges = {
            "top": ({x for x in range(CELL_W) if g[0][x]}, up, SINGLE_COL, DOUBLE_COLS),
            "bottom": ({x for x in range(CELL_W) if g[last_y][x]}, down, SINGLE_COL,
                       DOUBLE_COLS),
            "left": ({y for y in range(CELL_H) if g[y][0]}, left, SINGLE_ROW, DOUBLE_ROWS),
            "right": ({y for y in range(CELL_H) if g[y][last_x]}, right, SINGLE_ROW,
                      DOUBLE_ROWS),
        }
        for name, (found, weight, single, double) in edges.items():
            if found != edge_pixels_for(weight, single, double):
                errors.append("box 0x%02X %s edge lit at %s" % (byte, name, sorted(found)))
    return errors


def check_straight_lines(glyphs):
    errors = []
    if any(glyphs[0xC4][y][x] != (y == SINGLE_ROW) for y in range(CELL_H) for x in range(CELL_W)):
        errors.append("0xC4 must be one full row %d" % SINGLE_ROW)
    if any(glyphs[0xB3][y][x] != (x == SINGLE_COL) for y in range(CELL_H) for x in range(CELL_W)):
        errors.append("0xB3 must be one full column %d" % SINGLE_COL)
    return errors


def check_font(glyphs):
    errors = []
    for check in (check_blanks_and_ink, check_distinct, check_blocks, check_shades,
                  check_box_edges, check_straight_lines):
        errors += check(glyphs)
    if len(b"".join(glyph_to_bytes(g) for g in glyphs)) != 2048:
        errors.append("font is not 2048 bytes")
    return errors


# ---------------------------------------------------------------------------
# Output files.
# ---------------------------------------------------------------------------
PREVIEW_SCALE = 3
PREVIEW_GAP = 1
GRID_GREY = 72


def preview_pixels(glyphs):
    """Greyscale rows of the 16 x 16 preview sheet, glyphs white on black."""
    step_x = CELL_W * PREVIEW_SCALE + PREVIEW_GAP
    step_y = CELL_H * PREVIEW_SCALE + PREVIEW_GAP
    width = 16 * step_x + PREVIEW_GAP
    height = 16 * step_y + PREVIEW_GAP
    rows = [bytearray([GRID_GREY]) * width for _ in range(height)]
    for byte, glyph in enumerate(glyphs):
        left = PREVIEW_GAP + (byte % 16) * step_x
        top = PREVIEW_GAP + (byte // 16) * step_y
        for py in range(CELL_H * PREVIEW_SCALE):
            for px in range(CELL_W * PREVIEW_SCALE):
                lit = glyph[py // PREVIEW_SCALE][px // PREVIEW_SCALE]
                rows[top + py][left + px] = 255 if lit else 0
    return width, height, rows


def png_bytes(width, height, rows):
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    header = struct.pack(">IIBBBBB", width, height, 8, 0, 0, 0, 0)
    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


README = """\
# CP437 6 x 8 font

The bitmap font the viewer uses to draw art files byte for byte: every byte
0x00..0xFF has the glyph of its code page 437 character in a cell 6 pixels
wide and 8 high. Cells tile with no gap, so box drawing lines, blocks and
shades join up with their neighbours.

Files:

- `cp437-6x8.bin`: the font, exactly 2048 bytes. Glyph `g` is bytes
  `g*8 .. g*8+7`, one byte per pixel row from top to bottom. Bit `0x80` is
  the leftmost column, `0x04` the sixth (rightmost) column; bits `0x02` and
  `0x01` are always 0.
- `cp437-6x8.png`: preview sheet for people, 16 x 16 glyphs (row = high
  nibble, column = low nibble), white on black, scaled 3x, 1-pixel grid.
- `cp437unicode.h`: the same code page as a C++ table, byte -> Unicode
  character, for copying the art as text: the characters the glyphs show.

Layout: single box lines run along row 3 and column 2, double lines along
rows 2 and 4 and columns 1 and 3; `0xB0`..`0xB2` shades repeat every 2
columns and 4 rows. `0x00`, `0x20` and `0xFF` are blank; every other glyph
is lit and differs from all others.

## How it is made

`tools/make_font.py` writes all four files and checks the rules above
(it stops with an error if one is broken). Rerun from the repository root:

    python3 tools/make_font.py

Box drawing, blocks and shades are generated by the script, and some
glyphs are drawn by hand in it (the `HAND_DRAWN` table: the faces, club,
triangles, full-cell symbols, `$`, `Ç`, `₧`, `α`, `∞`, `ε`, `≥`, `≤`, `∙`,
`·`, `√`). All other glyphs come from the X11 "misc-fixed" 6x9 font
(`/usr/share/fonts/X11/misc/6x9.pcf.gz`, Debian package `xfonts-base`),
cut to 8 rows: the bottom row is dropped, and glyphs that reach into it
(descenders) move up one row. Those fonts are in the public domain
("Public domain font. Share and enjoy."). The script needs only python3 and
that package.

## Licence

This font is part of the project and under the project's licence (MIT).
The public-domain source glyphs are used as data.
"""


def unicode_table_header():
    """The byte -> Unicode table of tools/cp437.py as a C++ header."""
    rows = []
    for high in range(16):
        cells = ", ".join("0x%04X" % ord(CP437[high * 16 + low]) for low in range(16))
        rows.append("    %s, // 0x%X0" % (cells, high))
    return (
        "// Generated by tools/make_font.py from tools/cp437.py: do not edit.\n"
        "#pragma once\n\n"
        "// The Unicode character of each byte 0x00..0xFF, as the art area's glyph\n"
        "// shows it (0x01..0x1F and 0x7F are picture symbols, not control codes).\n"
        "inline constexpr char16_t cp437Unicode[256] = {\n"
        + "\n".join(rows) + "\n};\n")


def write_outputs(glyphs, out_dir):
    out_dir.mkdir(parents=True, exist_ok=True)
    (out_dir / "cp437-6x8.bin").write_bytes(b"".join(glyph_to_bytes(g) for g in glyphs))
    (out_dir / "cp437-6x8.png").write_bytes(png_bytes(*preview_pixels(glyphs)))
    (out_dir / "README.md").write_text(README, encoding="utf-8")
    (out_dir / "cp437unicode.h").write_text(unicode_table_header(), encoding="utf-8")


def main():
    repo = Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=repo,
                        help="write under DIR/assets/font/ (default: the repository)")
    parser.add_argument("--source", default=DEFAULT_SOURCE)
    args = parser.parse_args()
    if not Path(args.source).exists():
        sys.exit("make_font: %s not found (Debian package xfonts-base)" % args.source)
    glyphs = build_font(args.source)
    errors = check_font(glyphs)
    if errors:
        for error in errors:
            print("make_font: " + error, file=sys.stderr)
        sys.exit(1)
    font_dir = args.out / "assets" / "font"
    write_outputs(glyphs, font_dir)
    print("make_font: wrote %s" % font_dir)


if __name__ == "__main__":
    main()
