#include "art/glyphpainter.h"

#include <QPainter>

#include <algorithm>
#include <cstring>
#include <limits>

GlyphPainter::GlyphPainter(const GlyphFont& font) : font_(font) {}

void GlyphPainter::setColours(QColor fore, QColor back)
{
    if (fore.rgb() != fore_ || back.rgb() != back_) {
        fore_ = fore.rgb();
        back_ = back.rgb();
        atlases_.clear();
    }
}

void GlyphPainter::setGrid(const CellGrid& grid)
{
    if (!(grid == grid_)) {
        grid_ = grid;
        atlases_.clear();
    }
}

const GlyphAtlas& GlyphPainter::atlas(QSize cell)
{
    for (const GlyphAtlas& built : atlases_) {
        if (built.cellSize() == cell) {
            return built;
        }
    }
    return atlases_.emplace_back(font_, cell, fore_, back_);
}

void GlyphPainter::render(QImage& image, ContentPoint origin, const ArtLines& lines)
{
    image.fill(back_);
    if (image.isNull() || lines.count() == 0) {
        return;
    }
    const Target target{reinterpret_cast<QRgb*>(image.bits()), image.bytesPerLine() / qsizetype(sizeof(QRgb)),
                        image.rect()};
    const qint64 firstRow = grid_.rowAt(origin.y);
    const qint64 lastRow = std::min<qint64>(grid_.rowAt(origin.y + image.height() - 1), lines.count() - 1);
    for (qint64 row = firstRow; row <= lastRow; ++row) {
        renderLine(target, origin, row, lines.line(row));
    }
}

void GlyphPainter::renderLine(const Target& target, ContentPoint origin, qint64 row, std::string_view line)
{
    const qint64 top = grid_.rowEdge(row) - origin.y;
    const auto height = static_cast<int>(grid_.rowEdge(row + 1) - grid_.rowEdge(row));
    const qint64 firstColumn = grid_.columnAt(origin.x);
    const qint64 lastColumn = std::min<qint64>(grid_.columnAt(origin.x + target.rect.width() - 1), qint64(line.size()) - 1);
    for (qint64 column = firstColumn; column <= lastColumn; ++column) {
        const qint64 left = grid_.columnEdge(column) - origin.x;
        const auto width = static_cast<int>(grid_.columnEdge(column + 1) - grid_.columnEdge(column));
        const QRect cell(static_cast<int>(left), static_cast<int>(top), width, height);
        copyCell(target, cell, atlas(cell.size()), static_cast<unsigned char>(line[static_cast<std::size_t>(column)]));
    }
}

// Copies the glyph's pixels to the part of cell that lies inside the target.
void GlyphPainter::copyCell(const Target& target, const QRect& cell, const GlyphAtlas& atlas, unsigned char glyph)
{
    const QRect visible = cell & target.rect;
    const auto bytes = static_cast<std::size_t>(visible.width()) * sizeof(QRgb);
    const int skip = visible.left() - cell.left();
    QRgb* line = target.pixels + visible.top() * target.stride + visible.left();
    for (int y = visible.top(); y <= visible.bottom(); ++y, line += target.stride) {
        std::memcpy(line, atlas.row(glyph, y - cell.top()) + skip, bytes);
    }
}

void GlyphPainter::paint(QPainter& painter, const QRect& target, ContentPoint origin, const ArtLines& lines)
{
    QImage frame(target.size(), QImage::Format_RGB32);
    render(frame, origin, lines);
    painter.drawImage(target.topLeft(), frame);
}

QImage GlyphPainter::renderAll(const ArtLines& lines)
{
    const qint64 width = grid_.columnEdge(lines.longest());
    const qint64 height = grid_.rowEdge(lines.count());
    constexpr qint64 limit = std::numeric_limits<int>::max();
    if (width <= 0 || height <= 0 || width > limit || height > limit || width * height > maxPicturePixels) {
        return {};
    }
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    // The resolution a saved picture records is the 6 x 8 cell's, 96 dpi,
    // not whatever the toolkit assumes (100 dpi in a program without a
    // screen): the viewer and art-render write the same file.
    constexpr int dotsPerMeterAt96Dpi = 3780;
    image.setDotsPerMeterX(dotsPerMeterAt96Dpi);
    image.setDotsPerMeterY(dotsPerMeterAt96Dpi);
    render(image, {}, lines);
    return image;
}
