#!/usr/bin/env python3
"""Build the CP437 bitmap fonts of the art area, one per drawn cell size.

Writes, under DIR/assets/font/ (DIR is the repository by default), for
every size in tools/font/sizes.py: cp437-WxH.bin (the font), cp437-WxH.png
(preview sheet) and cp437-WxH-tiles.png (a tiled sample); and once:
cp437fonts.h (the sizes for the C++ side), cp437unicode.h (byte -> Unicode,
for copying art as text) and README.md.

Box drawing, blocks and shades are generated for each cell; the other
glyphs start from the public-domain X11 misc-fixed fonts (Debian package
xfonts-base) and some are drawn by hand (tools/font/drawn_WxH.py). Every
font is checked against the rules the viewer relies on; any broken rule
stops the script with an error and writes nothing.

Usage: python3 tools/make_font.py [--out DIR] [--fonts FOLDER]
"""

import argparse
import sys
from pathlib import Path

from font import checks, pictures, texts
from font.build import build_planes, font_bytes
from font.sizes import SIZES

DEFAULT_FONTS = Path("/usr/share/fonts/X11/misc")


def font_files(fonts_dir):
    """Every file of the font folder: name -> contents; raises on a broken rule."""
    files = {}
    errors = []
    for size in SIZES:
        try:
            planes = build_planes(size, fonts_dir)
        except ValueError as error:
            errors.append(str(error))
            continue
        errors += checks.check_size(size, planes)
        name = "cp437-" + size.cell.name
        files[name + ".bin"] = font_bytes(size, planes)
        files[name + ".png"] = pictures.preview_sheet(size.cell, planes[0])
        files[name + "-tiles.png"] = pictures.sample_sheet(size, planes)
    if errors:
        raise ValueError("\n".join(errors))
    files["cp437fonts.h"] = texts.fonts_header(SIZES).encode()
    files["cp437unicode.h"] = texts.unicode_table_header().encode()
    files["README.md"] = texts.readme(SIZES).encode()
    return files


def main():
    repo = Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=repo,
                        help="write under DIR/assets/font/ (default: the repository)")
    parser.add_argument("--fonts", type=Path, default=DEFAULT_FONTS,
                        help="the misc-fixed fonts' folder (default: %(default)s)")
    args = parser.parse_args()
    missing = [s.source for s in SIZES if not (args.fonts / s.source).exists()]
    if missing:
        sys.exit("make_font: %s not found in %s (Debian package xfonts-base)"
                 % (", ".join(missing), args.fonts))
    try:
        files = font_files(args.fonts)
    except ValueError as error:
        for line in str(error).splitlines():
            print("make_font: " + line, file=sys.stderr)
        sys.exit(1)
    font_dir = args.out / "assets" / "font"
    font_dir.mkdir(parents=True, exist_ok=True)
    for name, data in files.items():
        (font_dir / name).write_bytes(data)
    print("make_font: wrote %d files to %s" % (len(files), font_dir))


if __name__ == "__main__":
    main()
