"""One size's font: 256 glyphs per phase plane, from its FontSize entry."""

from cp437 import TABLE as CP437

from . import shapes
from .pcf import PcfFont

BLANK_BYTES = (0x00, 0x20, 0xFF)


def fit_source_glyph(size, grid, byte):
    """Place a source font's glyph on the cell.

    Columns move right by size.source_shift. Rows: the first window of
    cell.height rows, starting at one of size.source_tops, that leaves no
    lit pixel outside it (so descenders and accents are never cut).
    """
    cell = size.cell
    shifted = [[0] * size.source_shift + row for row in grid]
    if any(any(row[cell.width:]) for row in shifted):
        raise ValueError("%s: source glyph for 0x%02X is too wide; draw it"
                         % (cell.name, byte))
    rows = [(row + [0] * cell.width)[:cell.width] for row in shifted]
    rows += [[0] * cell.width for _ in range(cell.height - len(rows))]
    for top in size.source_tops:
        cut = rows[:top] + rows[top + cell.height:]
        if not any(map(any, cut)):
            return rows[top:top + cell.height]
    raise ValueError("%s: source glyph for 0x%02X is too tall; draw it"
                     % (cell.name, byte))


def source_glyph(size, font, byte):
    grid = font.cell_grid(ord(CP437[byte]))
    if grid is None:
        raise ValueError("%s: %s has no glyph for 0x%02X (U+%04X); draw it"
                         % (size.cell.name, size.source, byte, ord(CP437[byte])))
    return fit_source_glyph(size, grid, byte)


def base_glyph(size, font, byte):
    """The glyph of a byte in plane 0."""
    cell = size.cell
    if byte in BLANK_BYTES:
        return cell.empty()
    if byte in shapes.BOX_ARMS:
        return shapes.box_glyph(cell, shapes.BOX_ARMS[byte])
    blocks = shapes.block_areas(cell)
    if byte in blocks:
        return shapes.block_glyph(cell, *blocks[byte])
    if byte in shapes.SHADES:
        return shapes.shade_glyph(cell, shapes.SHADES[byte], 0, 0)
    if byte in size.hand_drawn:
        return cell.from_picture(size.hand_drawn[byte])
    return source_glyph(size, font, byte)


def build_planes(size, fonts_dir):
    """The font's planes, in file order: plane = column phase + columnPhases
    * row phase. They differ only in the shades."""
    font = PcfFont(fonts_dir / size.source)
    glyphs, errors = [], []
    for byte in range(256):
        try:
            glyphs.append(base_glyph(size, font, byte))
        except ValueError as error:
            errors.append(str(error))
    if errors:
        raise ValueError("\n".join(errors))
    across, down = shapes.phases(size.cell)
    planes = []
    for plane in range(across * down):
        column_phase, row_phase = plane % across, plane // across
        planes.append([shapes.shade_glyph(size.cell, shapes.SHADES[byte], column_phase,
                                          row_phase) if byte in shapes.SHADES else glyph
                       for byte, glyph in enumerate(glyphs)])
    return planes


def tile(size, planes, art):
    """Pixels of the art (rows of bytes) as the viewer draws it: the cell at
    column c, row r takes its glyph from plane c % across + across * (r % down)."""
    cell = size.cell
    across, down = shapes.phases(cell)
    if len(planes) != across * down:
        raise ValueError("%s: %d planes for %d x %d phases" % (cell.name, len(planes),
                                                            across, down))
    pixels = []
    for row, line in enumerate(art):
        for y in range(cell.height):
            pixels.append([planes[column % across + across * (row % down)][byte][y][x]
                           for column, byte in enumerate(line) for x in range(cell.width)])
    return pixels


def font_bytes(size, planes):
    return b"".join(size.cell.to_bytes(glyph) for plane in planes for glyph in plane)
