#include "art/glyphatlas.h"

#include "art/glyphfont.h"

namespace {

// The font column or row under the centre of pixel i of n.
int sourceIndex(int i, int n, int fontSize)
{
    return (2 * i + 1) * fontSize / (2 * n);
}

} // namespace

GlyphAtlas::GlyphAtlas(const GlyphFont& font, QSize cell, QRgb fore, QRgb back) : cell_(cell)
{
    pixels_.reserve(static_cast<std::size_t>(GlyphFont::glyphCount) * cell.width() * cell.height());
    for (int glyph = 0; glyph < GlyphFont::glyphCount; ++glyph) {
        for (int y = 0; y < cell.height(); ++y) {
            const int fontRow = sourceIndex(y, cell.height(), GlyphFont::glyphHeight);
            for (int x = 0; x < cell.width(); ++x) {
                const int fontColumn = sourceIndex(x, cell.width(), GlyphFont::glyphWidth);
                pixels_.push_back(font.lit(static_cast<unsigned char>(glyph), fontColumn, fontRow) ? fore : back);
            }
        }
    }
}
