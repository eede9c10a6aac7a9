#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

#include "assets/font/cp437fonts.h"

// The art area's bitmap font at one drawn cell size: one glyph for each of
// the 256 byte values, in one or more planes. A dither that must tile without
// a seam across cells of odd size has a plane per column and row parity of
// the cell; every other glyph is the same in each plane. Stored row by row
// from the top, each row in whole bytes, bit 0x80 the leftmost column.
class GlyphFont {
public:
    static constexpr int glyphCount = 256;

    // nullopt unless bytes is exactly one font of the drawn size.
    static std::optional<GlyphFont> fromBytes(const QByteArray& bytes, const DrawnFontCell& drawn);
    static std::optional<GlyphFont> fromFile(const QString& path, const DrawnFontCell& drawn);

    // The font in path, or a blank font (no pixel lit) with a warning when
    // the file is missing or damaged: the art area then shows only its
    // background rather than failing.
    static GlyphFont fromFileOrBlank(const QString& path, const DrawnFontCell& drawn);

    // The compiled-in font of a drawn size, ":/font/cp437-WxH.bin".
    static QString resourcePath(const DrawnFontCell& drawn);
    // The compiled-in font of a drawn size (fromFileOrBlank), loaded on
    // first use; the smallest drawn size by default.
    static const GlyphFont& builtIn(const DrawnFontCell& drawn = drawnFontCells[0]);

    static qsizetype byteSize(const DrawnFontCell& drawn);

    QSize cellSize() const { return {drawn_.width, drawn_.height}; }
    int planeCount() const { return drawn_.columnPhases * drawn_.rowPhases; }
    // The plane that the cell at this column and row of the art draws from.
    int plane(qint64 column, qint64 row) const
    {
        return static_cast<int>(column % drawn_.columnPhases + drawn_.columnPhases * (row % drawn_.rowPhases));
    }
    // Whether the pixel at column x and row y of a glyph is lit.
    bool lit(int plane, unsigned char glyph, int x, int y) const;

private:
    explicit GlyphFont(const DrawnFontCell& drawn);

    DrawnFontCell drawn_;
    int bytesPerRow_;
    std::vector<std::uint8_t> rows_;
};
