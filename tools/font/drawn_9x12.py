"""Glyphs of the 9 x 12 cell drawn by hand (original work of this project):
they replace the source font's shape for that byte."""

GLYPHS = {
    # Inverse bullet, ring and inverse ring, centred on the single box
    # line's column and row; the inverse ones fill the cell.
    0x08: """
        #########
        #########
        #########
        ###...###
        ##.....##
        ##.....##
        ##.....##
        ###...###
        #########
        #########
        #########
        #########""",
    0x09: """
        .........
        .........
        ...###...
        ..#...#..
        .#.....#.
        .#.....#.
        .#.....#.
        ..#...#..
        ...###...
        .........
        .........
        .........""",
    0x0A: """
        #########
        #########
        ###...###
        ##.###.##
        #.#####.#
        #.#####.#
        #.#####.#
        ##.###.##
        ###...###
        #########
        #########
        #########""",
}
