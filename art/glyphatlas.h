#pragma once

#include <QRgb>
#include <QSize>

#include <vector>

class GlyphFont;

// All glyphs of a font drawn in two colours, each font pixel repeated
// `scale` times across and down, ready to be copied row by row.
class GlyphAtlas {
public:
    GlyphAtlas(const GlyphFont& font, int scale, QRgb fore, QRgb back);

    QSize cellSize() const { return cell_; }
    // The cell's pixels of one row (cellSize().width() of them) of a glyph
    // in one of the font's planes.
    const QRgb* row(int plane, unsigned char glyph, int y) const
    {
        const auto glyphIndex = static_cast<std::size_t>(plane) * 256 + glyph;
        return pixels_.data() + (glyphIndex * cell_.height() + static_cast<std::size_t>(y)) * cell_.width();
    }

private:
    QSize cell_;
    std::vector<QRgb> pixels_;
};
