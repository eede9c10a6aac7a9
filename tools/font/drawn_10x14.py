"""Glyphs of the 10 x 14 cell drawn by hand (original work of this project):
they replace the source font's shape for that byte."""

GLYPHS = {
    # Inverse bullet and inverse ring: they fill the cell, the hole centred
    # on the single box line's column and row like the source's bullet and
    # ring.
    0x08: """
        ##########
        ##########
        ##########
        ##########
        ###...####
        ##.....###
        ##.....###
        ##.....###
        ###...####
        ##########
        ##########
        ##########
        ##########
        ##########""",
    0x0A: """
        ##########
        ##########
        ##########
        ###...####
        ##.###.###
        #.#####.##
        #.#####.##
        #.#####.##
        ##.###.###
        ###...####
        ##########
        ##########
        ##########
        ##########""",
    # Bullet operator: smaller than the bullet, same centre.
    0xF9: """
        ..........
        ..........
        ..........
        ..........
        ..........
        ...###....
        ...###....
        ...###....
        ..........
        ..........
        ..........
        ..........
        ..........
        ..........""",
}
