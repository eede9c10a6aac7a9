#include "art/glyphfont.h"

#include <QFile>
#include <QtGlobal>

#include <algorithm>

std::optional<GlyphFont> GlyphFont::fromBytes(const QByteArray& bytes)
{
    if (bytes.size() != byteSize) {
        return std::nullopt;
    }
    GlyphFont font;
    std::copy(bytes.begin(), bytes.end(), font.rows_.begin());
    return font;
}

std::optional<GlyphFont> GlyphFont::fromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return fromBytes(file.read(byteSize + 1));
}

GlyphFont GlyphFont::fromFileOrBlank(const QString& path)
{
    if (auto loaded = fromFile(path)) {
        return *loaded;
    }
    qWarning("The art font %s is missing or damaged", qPrintable(path));
    return GlyphFont();
}

const GlyphFont& GlyphFont::builtIn()
{
    static const GlyphFont font = fromFileOrBlank(resourcePath);
    return font;
}

bool GlyphFont::lit(unsigned char glyph, int column, int row) const
{
    const std::uint8_t bits = rows_[static_cast<std::size_t>(glyph * glyphHeight + row)];
    return (bits & (0x80u >> column)) != 0;
}
