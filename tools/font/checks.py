"""The rules every drawn size must keep; the viewer and its tests rely on
them. Each check returns a list of messages, empty when the rule holds."""

from cp437 import TABLE as CP437

from . import shapes
from .build import BLANK_BYTES, tile
from .cell import lit_count

TILE_CELLS = 4  # the shades are checked on a block of 4 x 4 cells
STEM_LETTERS = "HMNU"


def _each_plane(planes, check):
    errors = []
    for index, glyphs in enumerate(planes):
        errors += ["plane %d: %s" % (index, e) for e in check(glyphs)]
    return errors


def check_blanks_and_ink(size, planes):
    def check(glyphs):
        errors = []
        for byte, glyph in enumerate(glyphs):
            lit = lit_count(glyph)
            if byte in BLANK_BYTES and lit:
                errors.append("0x%02X must be blank" % byte)
            if byte not in BLANK_BYTES and not lit:
                errors.append("0x%02X has no lit pixel" % byte)
        return errors
    return _each_plane(planes, check)


def check_distinct(size, planes):
    def check(glyphs):
        seen = {}
        errors = []
        for byte, glyph in enumerate(glyphs):
            if byte in BLANK_BYTES:
                continue
            key = size.cell.to_bytes(glyph)
            if key in seen:
                errors.append("0x%02X looks the same as 0x%02X" % (byte, seen[key]))
            seen[key] = byte
        return errors
    return _each_plane(planes, check)


def check_phases_differ_only_in_shades(size, planes):
    return ["plane %d: 0x%02X differs from plane 0" % (index, byte)
            for index, glyphs in enumerate(planes[1:], 1)
            for byte in range(256)
            if byte not in shapes.SHADES and glyphs[byte] != planes[0][byte]]


def check_blocks(size, planes):
    """The full block fills the cell; each pair of half blocks splits it
    into two parts with no gap and no overlap, at the cell's half."""
    cell, glyphs = size.cell, planes[0]
    errors = []
    if lit_count(glyphs[shapes.FULL_BLOCK]) != cell.width * cell.height:
        errors.append("0xDB does not fill the cell")
    pairs = ((shapes.UPPER_HALF, shapes.LOWER_HALF, "rows", cell.upper_half, cell.height),
             (shapes.LEFT_HALF, shapes.RIGHT_HALF, "columns", cell.left_half, cell.width))
    for first, second, unit, split, total in pairs:
        wrong = [(x, y) for y in range(cell.height) for x in range(cell.width)
                 if (glyphs[first][y][x], glyphs[second][y][x])
                 != ((1, 0) if (y if unit == "rows" else x) < split else (0, 1))]
        if wrong:
            errors.append("0x%02X / 0x%02X do not split the %s at %d of %d (column %d "
                          "row %d)" % ((first, second, unit, split, total) + wrong[0]))
    if cell.left_half - 1 != cell.single_col:
        errors.append("the left half block does not end on the single line's column")
    return errors


def _alone(pixels, x, y, value):
    """No pixel of the same value touches (x, y), diagonals included."""
    for dy in (-1, 0, 1):
        for dx in (-1, 0, 1):
            if (dx or dy) and 0 <= y + dy < len(pixels) and 0 <= x + dx < len(pixels[0]) \
                    and pixels[y + dy][x + dx] == value:
                return False
    return True


def check_shades(size, planes):
    """On a tiled block of cells, each shade is one regular dither: it
    repeats every SHADE_PERIOD pixels everywhere (no seam at cell edges, no
    stripes), has its density, and its minority pixels are single dots."""
    errors = []
    step_x, step_y = shapes.SHADE_PERIOD
    for byte, target in shapes.SHADE_TARGETS.items():
        pixels = tile(size, planes, [[byte] * TILE_CELLS] * TILE_CELLS)
        height, width = len(pixels), len(pixels[0])
        seams = [(x, y) for y in range(height) for x in range(width)
                 if (x + step_x < width and pixels[y][x] != pixels[y][x + step_x])
                 or (y + step_y < height and pixels[y][x] != pixels[y + step_y][x])]
        if seams:
            errors.append("shade 0x%02X breaks its pattern at pixel %d,%d of the tiled "
                          "block" % ((byte,) + seams[0]))
        density = lit_count(pixels) / (width * height)
        if abs(density - target) > 0.01:
            errors.append("shade 0x%02X is %.0f %% lit, not %.0f %%"
                          % (byte, 100 * density, 100 * target))
        if target == 0.5:
            # A checkerboard: no pixel has a neighbour of its own value beside
            # or below it.
            clumps = [(x, y) for y in range(height) for x in range(width)
                      if (x + 1 < width and pixels[y][x] == pixels[y][x + 1])
                      or (y + 1 < height and pixels[y][x] == pixels[y + 1][x])]
        else:
            minority = 1 if target < 0.5 else 0
            clumps = [(x, y) for y in range(height) for x in range(width)
                      if pixels[y][x] == minority and not _alone(pixels, x, y, minority)]
        if clumps:
            errors.append("shade 0x%02X has dots bigger than a pixel at %d,%d"
                          % ((byte,) + clumps[0]))
    return errors


def _edge_pixels(weight, single, double):
    return {0: set(), 1: {single}, 2: set(double)}[weight]


def check_box_edges(size, planes):
    """Each arm meets the cell edge exactly at its line positions, so it
    meets the matching arm of the neighbouring cell."""
    cell, glyphs = size.cell, planes[0]
    errors = []
    for byte, (up, down, left, right) in shapes.BOX_ARMS.items():
        g = glyphs[byte]
        edges = {
            "top": ({x for x in range(cell.width) if g[0][x]}, up, cell.single_col,
                    cell.double_cols),
            "bottom": ({x for x in range(cell.width) if g[-1][x]}, down, cell.single_col,
                       cell.double_cols),
            "left": ({y for y in range(cell.height) if g[y][0]}, left, cell.single_row,
                     cell.double_rows),
            "right": ({y for y in range(cell.height) if g[y][-1]}, right, cell.single_row,
                      cell.double_rows),
        }
        for name, (found, weight, single, double) in edges.items():
            if found != _edge_pixels(weight, single, double):
                errors.append("box 0x%02X %s edge lit at %s" % (byte, name, sorted(found)))
    return errors


def check_straight_lines(size, planes):
    """The straight lines are whole rows or columns, one pixel thick."""
    cell, glyphs = size.cell, planes[0]
    lines = {0xC4: ("row", {cell.single_row}), 0xCD: ("row", set(cell.double_rows)),
             0xB3: ("column", {cell.single_col}), 0xBA: ("column", set(cell.double_cols))}
    errors = []
    for byte, (kind, where) in lines.items():
        want = [[1 if (y if kind == "row" else x) in where else 0 for x in range(cell.width)]
                for y in range(cell.height)]
        if glyphs[byte] != want:
            errors.append("0x%02X must be the full %s(s) %s" % (byte, kind, sorted(where)))
    return errors


def _stem_width(glyph, columns):
    """How many columns from one side are lit in most of the glyph's rows."""
    rows = [row for row in glyph if any(row)]
    width = 0
    for x in columns:
        if sum(row[x] for row in rows) * 5 < len(rows) * 3:
            break
        width += 1
    return width


def check_stems(size, planes):
    """The two stems of H, M, N and U have the same width."""
    cell, glyphs = size.cell, planes[0]
    errors = []
    for letter in STEM_LETTERS:
        glyph = glyphs[ord(letter)]
        lit_columns = [x for x in range(cell.width) if any(row[x] for row in glyph)]
        left = _stem_width(glyph, range(lit_columns[0], cell.width))
        right = _stem_width(glyph, range(lit_columns[-1], -1, -1))
        if not left or left != right:
            errors.append("'%s' has stems %d and %d pixels wide" % (letter, left, right))
    return errors


# Letters that stand on the baseline, accented ones included.
BASELINE_LETTERS = ("ABCDEFGHIKLMNOPRSTUVWXYZÄÅÉÆÖÜÑ",
                    "abcdehiklmnorstuvwxzàáâäåéêëèïîìíôöòóûùúñæ")


def check_baselines(size, planes):
    """Every capital and every small letter without a descender ends on
    the same row as the others of its kind, so a word stays on its line."""
    to_byte = {ch: byte for byte, ch in enumerate(CP437)}
    errors = []
    for letters in BASELINE_LETTERS:
        bottoms = {letter: max(y for y, row in enumerate(planes[0][to_byte[letter]])
                               if any(row)) for letter in letters}
        usual = max(set(bottoms.values()), key=list(bottoms.values()).count)
        errors += ["'%s' ends on row %d, not %d" % (letter, bottom, usual)
                   for letter, bottom in bottoms.items() if bottom != usual]
    return errors


CHECKS = (check_blanks_and_ink, check_distinct, check_phases_differ_only_in_shades,
          check_blocks, check_shades, check_box_edges, check_straight_lines, check_stems,
          check_baselines)


def check_size(size, planes):
    errors = []
    for check in CHECKS:
        errors += ["%s: %s" % (size.cell.name, e) for e in check(size, planes)]
    return errors
