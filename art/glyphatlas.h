#pragma once

#include <QRgb>
#include <QSize>

#include <vector>

class GlyphFont;

// All 256 glyphs drawn in two colours at one whole-pixel cell size, ready to
// be copied row by row. Glyphs are scaled nearest-neighbour: every pixel takes
// the font pixel under its centre, so edges stay sharp at any scale.
class GlyphAtlas {
public:
    GlyphAtlas(const GlyphFont& font, QSize cell, QRgb fore, QRgb back);

    QSize cellSize() const { return cell_; }
    // The cell's pixels of one row (cellSize().width() of them).
    const QRgb* row(unsigned char glyph, int y) const
    {
        return pixels_.data() + (static_cast<std::size_t>(glyph) * cell_.height() + y) * cell_.width();
    }

private:
    QSize cell_;
    std::vector<QRgb> pixels_;
};
