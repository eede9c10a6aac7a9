"""Code page 437 as the viewer shows it, shared by every generator in tools/.

TABLE[byte] is the Unicode character of each byte. 0x01..0x1F and 0x7F are
the picture symbols the screen shows, not control codes; 0x00 stands for
itself (the viewer shows it blank) and 0xFF is a no-break space.
"""

# One row of 16 characters per high nibble.
ROWS = (
    "\x00☺☻♥♦♣♠•◘○◙♂♀♪♫☼",
    "►◄↕‼¶§▬↨↑↓→←∟↔▲▼",
    " !\"#$%&'()*+,-./",
    "0123456789:;<=>?",
    "@ABCDEFGHIJKLMNO",
    "PQRSTUVWXYZ[\\]^_",
    "`abcdefghijklmno",
    "pqrstuvwxyz{|}~⌂",
    "ÇüéâäàåçêëèïîìÄÅ",
    "ÉæÆôöòûùÿÖÜ¢£¥₧ƒ",
    "áíóúñÑªº¿⌐¬½¼¡«»",
    "░▒▓│┤╡╢╖╕╣║╗╝╜╛┐",
    "└┴┬├─┼╞╟╚╔╩╦╠═╬╧",
    "╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀",
    "αßΓπΣσµτΦΘΩδ∞φε∩",
    "≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00a0",
)
TABLE = "".join(ROWS)
assert len(TABLE) == 256 and len(set(TABLE)) == 256


def byte_for_char(excluded=()):
    """Unicode character -> byte, leaving out the bytes in excluded."""
    return {ch: byte for byte, ch in enumerate(TABLE) if byte not in excluded}
