/*
 * Holds a bitmap font as one flat byte vector and loads it from bytes, a file or the compiled-in
 * resource, falling back to a blank font. The vector's length is byteSize, which fromBytes
 * requires exactly. lit indexes it by plane, glyph, row, then byte within the row. builtIn keeps
 * one font per drawn width, height and phase counts for the rest of the program.
 */
#include "art/glyphfont.h"

#include <QFile>
#include <QtGlobal>

#include <algorithm>
#include <iterator>
#include <map>
#include <tuple>

namespace {

int rowBytes(const DrawnFontCell& drawn)
{
    // Each row takes whole bytes: a width of 6 needs (6 + 7) / 8 = 1 byte, a width of 9 needs 2.
    return (drawn.width + 7) / 8;
}

} // namespace

// rows_ starts as byteSize zero bytes, so a font that is never filled has no pixel lit;
// fromFileOrBlank returns it as the blank font.
GlyphFont::GlyphFont(const DrawnFontCell& drawn)
    : drawn_(drawn), bytesPerRow_(rowBytes(drawn)), rows_(static_cast<std::size_t>(byteSize(drawn)))
{
}

qsizetype GlyphFont::byteSize(const DrawnFontCell& drawn)
{
    return qsizetype{drawn.columnPhases} * drawn.rowPhases * glyphCount * drawn.height * rowBytes(drawn);
}

std::optional<GlyphFont> GlyphFont::fromBytes(const QByteArray& bytes, const DrawnFontCell& drawn)
{
    if (bytes.size() != byteSize(drawn)) {
        return std::nullopt;
    }
    GlyphFont font(drawn);
    std::copy(bytes.begin(), bytes.end(), font.rows_.begin());
    return font;
}

std::optional<GlyphFont> GlyphFont::fromFile(const QString& path, const DrawnFontCell& drawn)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // Reading one byte more than expected lets fromBytes reject a file that is too long as well as
    // one too short.
    return fromBytes(file.read(byteSize(drawn) + 1), drawn);
}

GlyphFont GlyphFont::fromFileOrBlank(const QString& path, const DrawnFontCell& drawn)
{
    if (auto loaded = fromFile(path, drawn)) {
        return *loaded;
    }
    qWarning("The art font %s is missing or damaged", qPrintable(path));
    return GlyphFont(drawn);
}

QString GlyphFont::resourcePath(const DrawnFontCell& drawn)
{
    return QStringLiteral(":/font/cp437-%1x%2.bin").arg(drawn.width).arg(drawn.height);
}

const GlyphFont& GlyphFont::builtIn(const DrawnFontCell& drawn)
{
    // Only the user-interface thread paints, so the fonts load lazily
    // without a lock; the sizes not in use are never read.
    static std::map<std::tuple<int, int, int, int>, GlyphFont> loaded;
    const auto key = std::make_tuple(drawn.width, drawn.height, drawn.columnPhases, drawn.rowPhases);
    auto found = loaded.find(key);
    if (found == loaded.end()) {
        // std::map does not move its entries on insert, so references returned by earlier calls
        // stay valid.
        found = loaded.emplace(key, fromFileOrBlank(resourcePath(drawn), drawn)).first;
    }
    return found->second;
}

bool GlyphFont::lit(int plane, unsigned char glyph, int x, int y) const
{
    const auto row = (static_cast<std::size_t>(plane) * glyphCount + glyph) * static_cast<std::size_t>(drawn_.height) +
                     static_cast<std::size_t>(y);
    const std::uint8_t bits = rows_[row * static_cast<std::size_t>(bytesPerRow_) + static_cast<std::size_t>(x / 8)];
    // Bit 0x80 is the leftmost column of each byte: x = 10 reads byte 1 of the row and tests 0x80
    // >> 2 = 0x20.
    return (bits & (0x80u >> (x % 8))) != 0;
}
