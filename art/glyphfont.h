#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The art area's 6 x 8 bitmap font with one glyph for each of the 256 byte
// values. Stored as 2048 bytes: glyph g is bytes g*8 .. g*8+7, one byte per
// row from the top, bit 0x80 the leftmost of six columns.
class GlyphFont {
public:
    static constexpr int glyphWidth = 6;
    static constexpr int glyphHeight = 8;
    static constexpr int glyphCount = 256;
    static constexpr qsizetype byteSize = glyphCount * glyphHeight;
    static inline const QString resourcePath = QStringLiteral(":/font/cp437-6x8.bin");

    // nullopt unless bytes is exactly one font.
    static std::optional<GlyphFont> fromBytes(const QByteArray& bytes);
    static std::optional<GlyphFont> fromFile(const QString& path);

    // The font in path, or a blank font (no pixel lit) with a warning when
    // the file is missing or damaged: the art area then shows only its
    // background rather than failing.
    static GlyphFont fromFileOrBlank(const QString& path);

    // The font compiled into the program (fromFileOrBlank), loaded on first use.
    static const GlyphFont& builtIn();

    // Whether the pixel at column (0..5) and row (0..7) of a glyph is lit.
    bool lit(unsigned char glyph, int column, int row) const;

private:
    GlyphFont() = default;

    std::array<std::uint8_t, byteSize> rows_{};
};
