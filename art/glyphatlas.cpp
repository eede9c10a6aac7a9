/*
 * Pre-renders every glyph of every plane into one flat pixel vector, plane by plane, glyph by
 * glyph and row by row, so row() finds any glyph row by arithmetic.
 */
#include "art/glyphatlas.h"

#include "art/glyphfont.h"

GlyphAtlas::GlyphAtlas(const GlyphFont& font, int scale, QRgb fore, QRgb back) : cell_(font.cellSize() * scale)
{
    pixels_.reserve(static_cast<std::size_t>(font.planeCount()) * GlyphFont::glyphCount * cell_.width() *
                    cell_.height());
    for (int plane = 0; plane < font.planeCount(); ++plane) {
        for (int glyph = 0; glyph < GlyphFont::glyphCount; ++glyph) {
            for (int y = 0; y < cell_.height(); ++y) {
                for (int x = 0; x < cell_.width(); ++x) {
                    // Dividing by scale maps each atlas pixel back to its font pixel: at scale 2,
                    // x 0 and 1 both read font column 0.
                    const bool on = font.lit(plane, static_cast<unsigned char>(glyph), x / scale, y / scale);
                    pixels_.push_back(on ? fore : back);
                }
            }
        }
    }
}
