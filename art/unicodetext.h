#pragma once

#include <QString>

#include <string_view>

// The art text as the art area shows it, in Unicode: each byte the character
// that its glyph shows (the font's code page table,
// assets/font/cp437unicode.h), each CR LF a line break ("\n"). NUL, drawn
// blank, becomes a space: many programs would take a pasted NUL for the end
// of the text.
QString artTextAsUnicode(std::string_view text);
