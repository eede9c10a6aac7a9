"""Glyphs of the 7 x 10 cell drawn by hand (original work of this project):
they replace the source font's shape for that byte."""

GLYPHS = {
    # Bullet, inverse bullet, ring and inverse ring, centred on the single
    # box line's column and row; the inverse ones fill the cell.
    0x07: """....... ....... ..###.. .#####. .#####. .#####. ..###.. ....... ....... .......""",
    0x08: """####### ####### ##...## #.....# #.....# #.....# ##...## ####### ####### #######""",
    0x09: """....... ....... ..###.. .#...#. .#...#. .#...#. ..###.. ....... ....... .......""",
    0x0A: """####### ####### ##...## #.###.# #.###.# #.###.# ##...## ####### ####### #######""",
    0xF9: """....... ....... ....... ..###.. ..###.. ..###.. ....... ....... ....... .......""",
}
