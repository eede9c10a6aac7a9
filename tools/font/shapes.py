"""Box drawing, blocks and shades, generated for any cell so that they fill
it exactly and join their neighbours."""

from math import gcd

# Each box glyph is (up, down, left, right): 0 no arm, 1 single, 2 double.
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

FULL_BLOCK, LOWER_HALF, LEFT_HALF, RIGHT_HALF, UPPER_HALF = 0xDB, 0xDC, 0xDD, 0xDE, 0xDF


def _hline(glyph, y, x0, x1):
    for x in range(min(x0, x1), max(x0, x1) + 1):
        glyph[y][x] = 1


def _vline(glyph, x, y0, y1):
    for y in range(min(y0, y1), max(y0, y1) + 1):
        glyph[y][x] = 1


def _single_single(cell, up, down, left, right):
    glyph = cell.empty()
    col, row = cell.single_col, cell.single_row
    _hline(glyph, row, 0 if left else col, cell.width - 1 if right else col)
    _vline(glyph, col, 0 if up else row, cell.height - 1 if down else row)
    return glyph


def _double_and_single(cell, vertical, double_arms, single_arms):
    """Double arms along one direction (vertical or not), single arms across
    it; both pairs of arms as (before, after) along their own direction."""
    glyph = cell.empty()
    if vertical:
        length, width = cell.height, cell.width
        lines, single_at = cell.double_cols, cell.single_row

        def light(along, across):
            glyph[along][across] = 1
    else:
        length, width = cell.width, cell.height
        lines, single_at = cell.double_rows, cell.single_col

        def light(along, across):
            glyph[across][along] = 1
    start, end = double_arms
    before, after = single_arms
    near, far = lines
    through = start and end
    if before or after:
        # A single arm stops at the near double line, or crosses to the far
        # one when the double lines run on through the cell.
        first = 0 if before else (far if through else near)
        last = width - 1 if after else (near if through else far)
        for across in range(min(first, last), max(first, last) + 1):
            light(single_at, across)
    for across in lines:
        for along in range(0 if start else single_at,
                           (length - 1 if end else single_at) + 1):
            light(along, across)
    return glyph


def _double_double(cell, up, down, left, right):
    """Double lines are the outline of a one-pixel road through the cell."""
    col, row = cell.single_col, cell.single_row
    road = {(col, row)}
    if up:
        road |= {(col, y) for y in range(0, row)}
    if down:
        road |= {(col, y) for y in range(row + 1, cell.height)}
    if left:
        road |= {(x, row) for x in range(0, col)}
    if right:
        road |= {(x, row) for x in range(col + 1, cell.width)}
    glyph = cell.empty()
    for (rx, ry) in road:
        for dy in (-1, 0, 1):
            for dx in (-1, 0, 1):
                x, y = rx + dx, ry + dy
                if 0 <= x < cell.width and 0 <= y < cell.height and (x, y) not in road:
                    glyph[y][x] = 1
    return glyph


def box_glyph(cell, arms):
    up, down, left, right = arms
    vertical = max(up, down)
    horizontal = max(left, right)
    if vertical != 1 and horizontal != 1:
        return _double_double(cell, *arms)
    if vertical == 2:
        return _double_and_single(cell, True, (up, down), (left, right))
    if horizontal == 2:
        return _double_and_single(cell, False, (left, right), (up, down))
    return _single_single(cell, *arms)


def block_areas(cell):
    """byte -> (rows, columns) of each block glyph."""
    rows, cols = range(cell.height), range(cell.width)
    return {
        FULL_BLOCK: (rows, cols),
        LOWER_HALF: (range(cell.upper_half, cell.height), cols),
        LEFT_HALF: (rows, range(0, cell.left_half)),
        RIGHT_HALF: (rows, range(cell.left_half, cell.width)),
        UPPER_HALF: (range(0, cell.upper_half), cols),
    }


def block_glyph(cell, rows, cols):
    glyph = cell.empty()
    for y in rows:
        for x in cols:
            glyph[y][x] = 1
    return glyph


# ---------------------------------------------------------------------------
# Shades are one dither over the whole art area, in its own pixels (X, Y):
# a cell shows the part of it that falls on the cell. They repeat every
# SHADE_PERIOD pixels, so a cell whose size the period does not divide
# needs a second glyph (a phase) for every other column or row of cells.
# ---------------------------------------------------------------------------
SHADE_PERIOD = (2, 4)  # across, down


def _light(x, y):
    # Single dots, two apart along a row, rows of dots four apart and each
    # shifted by one: 25 % lit, every dot alone.
    return (y % 4 == 0 and x % 2 == 0) or (y % 4 == 2 and x % 2 == 1)


SHADES = {
    0xB0: _light,
    0xB1: lambda x, y: (x + y) % 2 == 0,
    0xB2: lambda x, y: not _light(x, y),
}
SHADE_TARGETS = {0xB0: 0.25, 0xB1: 0.5, 0xB2: 0.75}


def phases(cell):
    """(columnPhases, rowPhases): how many glyphs a shade needs across and down."""
    across = SHADE_PERIOD[0] // gcd(cell.width, SHADE_PERIOD[0])
    down = SHADE_PERIOD[1] // gcd(cell.height, SHADE_PERIOD[1])
    if across > 2 or down > 2:
        raise ValueError("cell %s needs more than two phases" % cell.name)
    return across, down


def shade_glyph(cell, lit, column_phase, row_phase):
    """The shade as drawn in a cell at column/row parity column_phase/row_phase."""
    x0, y0 = column_phase * cell.width, row_phase * cell.height
    return [[1 if lit(x0 + x, y0 + y) else 0 for x in range(cell.width)]
            for y in range(cell.height)]
