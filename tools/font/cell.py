"""The geometry of one drawn cell size, and glyphs as pixel grids.

A glyph is a list of `height` rows of `width` ints (1 lit, 0 dark), top row
first. The line positions below are the same rule for every size:

- the single box line runs along the last row of the upper half and the
  last column of the left half (row 3 and column 2 of the 6 x 8 cell; the
  centre column when the width is odd);
- double lines run one pixel either side of the single line;
- the upper half block is the upper height / 2 rows; the left half block is
  the left ceil(width / 2) columns, so with an odd width the left half gets
  the extra (centre) column and ends on the single line's column, as it
  does in 6 x 8.
"""

from dataclasses import dataclass


@dataclass(frozen=True)
class Cell:
    width: int
    height: int

    @property
    def name(self):
        return "%dx%d" % (self.width, self.height)

    @property
    def left_half(self):
        return (self.width + 1) // 2

    @property
    def upper_half(self):
        return self.height // 2

    @property
    def single_col(self):
        return self.left_half - 1

    @property
    def single_row(self):
        return self.upper_half - 1

    @property
    def double_cols(self):
        return (self.single_col - 1, self.single_col + 1)

    @property
    def double_rows(self):
        return (self.single_row - 1, self.single_row + 1)

    @property
    def row_bytes(self):
        return (self.width + 7) // 8

    def empty(self):
        return [[0] * self.width for _ in range(self.height)]

    def from_picture(self, rows):
        """A glyph from `height` strings of `width` characters ('#' lit, '.'
        dark), given as a list or as one string of whitespace-separated rows."""
        if isinstance(rows, str):
            rows = rows.split()
        if len(rows) != self.height or any(len(r) != self.width for r in rows):
            raise ValueError("picture must be %d rows of %d columns: %r"
                             % (self.height, self.width, rows))
        if any(ch not in "#." for row in rows for ch in row):
            raise ValueError("picture may hold only '#' and '.': %r" % (rows,))
        return [[1 if ch == "#" else 0 for ch in row] for row in rows]

    def to_bytes(self, glyph):
        """One row after another, each row_bytes bytes, leftmost column in
        the most significant bit, unused low bits 0."""
        out = bytearray()
        for row in glyph:
            value = 0
            for x, lit in enumerate(row):
                if lit:
                    value |= 1 << (8 * self.row_bytes - 1 - x)
            out += value.to_bytes(self.row_bytes, "big")
        return bytes(out)


def lit_count(glyph):
    return sum(map(sum, glyph))
