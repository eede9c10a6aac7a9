"""Pictures of a font for people: the 16 x 16 preview sheet and a tiled
sample that shows shades, boxes and letters across cell edges."""

import struct
import zlib

from cp437 import TABLE as CP437

from .build import tile

SCALE = 3
GAP = 1
GRID_GREY = 72

# Art drawn with the phase rule, as the viewer draws it: neighbouring cells
# of one shade must read as one even dither.
SAMPLE_ART = (
    "░░░░▒▒▒▒▓▓▓▓████",
    "░░░░▒▒▒▒▓▓▓▓████",
    "░░░░▒▒▒▒▓▓▓▓▀▀▀▀",
    "╔══╦══╗┌──┬──┐▄▄",
    "║HH║MN║│UU│Ag│▌▐",
    "╠══╬══╣├──┼──┤▌▐",
    "╚══╩══╝└──┴──┘▀▄",
)


def png_bytes(width, height, rows):
    """A greyscale PNG of rows of 0..255 values."""
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    header = struct.pack(">IIBBBBB", width, height, 8, 0, 0, 0, 0)
    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def preview_sheet(cell, glyphs):
    """The 256 glyphs of one plane, white on black, scaled, on a grey grid."""
    step_x = cell.width * SCALE + GAP
    step_y = cell.height * SCALE + GAP
    width = 16 * step_x + GAP
    height = 16 * step_y + GAP
    rows = [bytearray([GRID_GREY]) * width for _ in range(height)]
    for byte, glyph in enumerate(glyphs):
        left = GAP + (byte % 16) * step_x
        top = GAP + (byte // 16) * step_y
        for py in range(cell.height * SCALE):
            for px in range(cell.width * SCALE):
                lit = glyph[py // SCALE][px // SCALE]
                rows[top + py][left + px] = 255 if lit else 0
    return png_bytes(width, height, rows)


def sample_sheet(size, planes):
    """SAMPLE_ART drawn with the phase rule, scaled, with no grid."""
    to_byte = {ch: byte for byte, ch in enumerate(CP437)}
    art = [[to_byte[ch] for ch in line] for line in SAMPLE_ART]
    pixels = tile(size, planes, art)
    rows = [bytearray(255 if lit else 0 for lit in row for _ in range(SCALE))
            for row in pixels for _ in range(SCALE)]
    return png_bytes(len(rows[0]), len(rows), rows)
