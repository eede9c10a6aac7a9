"""Glyphs of the 7 x 10 cell drawn by hand (original work of this project):
they replace the source font's shape for that byte. Each is 10 rows of 7
columns, '#' lit."""

GLYPHS = {
    # Faces: eyes and smile symmetric about the centre column.
    0x01: """
        .......
        ..###..
        .#...#.
        #.#.#.#
        #.....#
        #.#.#.#
        #..#..#
        .#...#.
        ..###..
        .......""",
    0x02: """
        .......
        ..###..
        .#####.
        ##.#.##
        #######
        ##.#.##
        ###.###
        .#####.
        ..###..
        .......""",
    # Bullet, inverse bullet, ring and inverse ring, centred on the single
    # box line's column and row; the inverse ones fill the cell.
    0x07: """
        .......
        .......
        ..###..
        .#####.
        .#####.
        .#####.
        ..###..
        .......
        .......
        .......""",
    0x08: """
        #######
        #######
        ##...##
        #.....#
        #.....#
        #.....#
        ##...##
        #######
        #######
        #######""",
    0x09: """
        .......
        .......
        ..###..
        .#...#.
        .#...#.
        .#...#.
        ..###..
        .......
        .......
        .......""",
    0x0A: """
        #######
        #######
        ##...##
        #.###.#
        #.###.#
        #.###.#
        ##...##
        #######
        #######
        #######""",
    # Sun: a ring with eight rays.
    0x0F: """
        .......
        ...#...
        .#.#.#.
        ..###..
        ###.###
        ..###..
        .#.#.#.
        ...#...
        .......
        .......""",
    # Almost equal: two tildes.
    0xF7: """
        .......
        .......
        ..##..#
        .#..##.
        .......
        ..##..#
        .#..##.
        .......
        .......
        .......""",
    # Bullet operator: smaller than the bullet, same centre.
    0xF9: """
        .......
        .......
        .......
        ..###..
        ..###..
        ..###..
        .......
        .......
        .......
        .......""",
}
