"""The drawn cell sizes: the one list of them, smallest first.

Each size's cell height is the nearest whole number of pixels to 6 points
at its dpi; its glyphs start from one public-domain X11 misc-fixed font
(Debian package xfonts-base) and the hand-drawn table replaces what that
font lacks or draws against the rules.
"""

from dataclasses import dataclass, field

from . import drawn_6x8, drawn_7x10, drawn_9x12, drawn_10x14
from .cell import Cell


@dataclass(frozen=True)
class FontSize:
    dpi: int
    cell: Cell
    source: str            # file in the misc-fixed folder
    source_shift: int      # columns the source glyphs move right
    source_tops: tuple     # first source rows to try for the cell's window, best first
    hand_drawn: dict = field(repr=False)
    reason: str = ""       # why this width, for the README


SIZES = (
    FontSize(96, Cell(6, 8), "6x9.pcf.gz", 0, (0, 1), drawn_6x8.GLYPHS,
             "the original cell; letters 5 pixels wide with one column of "
             "spacing"),
    FontSize(120, Cell(7, 10), "6x10.pcf.gz", 1, (0,), drawn_7x10.GLYPHS,
             "7, not 8: an odd width puts single box lines and symmetric "
             "letters (the 5-pixel letters of the source) on the centre "
             "column, and 80 columns (560 pixels) fit the art area's width "
             "at this scale, which 8 (640 pixels) would not"),
    FontSize(144, Cell(9, 12), "8x13.pcf.gz", 1, (1, 0), drawn_9x12.GLYPHS,
             "three quarters of 12; odd, so single box lines run on the "
             "centre column"),
    FontSize(168, Cell(10, 14), "9x15.pcf.gz", 0, (1, 0), drawn_10x14.GLYPHS,
             "10, not 11: 80 columns (800 pixels) fit the art area's width "
             "at this scale, which 11 (880 pixels) would not; the source's "
             "7-pixel letters are centred on the single box line's column "
             "(column 4) with three columns of spacing"),
)
