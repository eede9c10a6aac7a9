"""The pack's artists, read from pack/artists.tsv.

That file is the one list of artists: the pack folder layout (CMake), the
viewer's hotspot table (a header CMake writes from it) and the generators
here all read it. One artist per line, left to right as the hotspots stand.
"""

from pathlib import Path
from typing import NamedTuple

ARTISTS_FILE = Path(__file__).resolve().parent.parent / "pack" / "artists.tsv"
COLUMNS = ("folder", "menu_name", "display_name", "style")


class Artist(NamedTuple):
    folder: str          # lower-case folder in the pack
    menu_name: str       # the name the hotspot hands to the menu code
    display_name: str    # empty when the menu name is shown as it is
    style: str           # one line about the artist's work

    @property
    def shown_name(self):
        return self.display_name or self.menu_name


def read_artists(path=ARTISTS_FILE):
    lines = Path(path).read_text(encoding="utf-8").splitlines()
    if not lines or tuple(lines[0].split("\t")) != COLUMNS:
        raise ValueError(f"{path}: the first line must be the header {'<tab>'.join(COLUMNS)}")
    artists = []
    for number, line in enumerate(lines[1:], 2):
        fields = line.split("\t")
        if len(fields) != len(COLUMNS):
            raise ValueError(f"{path}:{number}: {len(fields)} fields, want {len(COLUMNS)}")
        artists.append(Artist(*fields))
    return artists
