/*
 * Renders art lines into a 32-bit image by copying rows of a pre-coloured glyph atlas. setColours,
 * setFont and setCell drop the atlas when colours, font or scale change, and atlas() rebuilds it
 * on the next draw. render limits the work to the rows and columns that overlap the image.
 * copyCell then clips each cell to the image rect. paint and renderAll wrap render for a painter
 * or for the whole text.
 */
#include "art/glyphpainter.h"

#include <QPainter>

#include <algorithm>
#include <cstring>
#include <limits>

// The painter starts with the built-in default font at scale 1, and the grid takes that font's
// cell size.
GlyphPainter::GlyphPainter() : font_(&GlyphFont::builtIn()), grid_(font_->cellSize()) {}

void GlyphPainter::setColours(QColor fore, QColor back)
{
    // The atlas is dropped only on a real change, since rebuilding it recolours every glyph.
    if (fore.rgb() != fore_ || back.rgb() != back_) {
        fore_ = fore.rgb();
        back_ = back.rgb();
        atlas_.reset();
    }
}

void GlyphPainter::setCell(const ArtCell& cell)
{
    setFont(GlyphFont::builtIn(cell.drawn), cell.scale);
}

void GlyphPainter::setFont(const GlyphFont& font, int scale)
{
    // Fonts are compared by address; builtIn hands out the same reference for a size, so setting
    // the same cell again keeps the atlas.
    if (&font != font_ || scale != scale_) {
        font_ = &font;
        scale_ = scale;
        grid_ = CellGrid(font.cellSize() * scale);
        atlas_.reset();
    }
}

const GlyphAtlas& GlyphPainter::atlas()
{
    if (!atlas_) {
        atlas_.emplace(*font_, scale_, fore_, back_);
    }
    return *atlas_;
}

void GlyphPainter::render(QImage& image, ContentPoint origin, const ArtLines& lines)
{
    // Filling comes first, so an empty text still leaves the whole image in the background colour.
    image.fill(back_);
    if (image.isNull() || lines.count() == 0) {
        return;
    }
    // The stride comes from bytesPerLine in pixels, since image rows may be longer than the width.
    const Target target{reinterpret_cast<QRgb*>(image.bits()), image.bytesPerLine() / qsizetype(sizeof(QRgb)),
                        image.rect()};
    const qint64 firstRow = grid_.rowAt(origin.y);
    // With cells 8 high, origin.y 20 and an image 30 high, rows 2 to rowAt(49) = 6 are drawn,
    // capped at the last line.
    const qint64 lastRow = std::min<qint64>(grid_.rowAt(origin.y + image.height() - 1), lines.count() - 1);
    for (qint64 row = firstRow; row <= lastRow; ++row) {
        renderLine(target, origin, row, lines.line(row));
    }
}

void GlyphPainter::renderLine(const Target& target, ContentPoint origin, qint64 row, std::string_view line)
{
    const GlyphAtlas& glyphs = atlas();
    const QSize size = grid_.cellSize();
    const auto top = static_cast<int>(grid_.rowEdge(row) - origin.y);
    const qint64 firstColumn = grid_.columnAt(origin.x);
    // Columns past the line's end are not drawn; an empty line gives lastColumn -1, so the loop
    // does nothing and the background shows.
    const qint64 lastColumn = std::min<qint64>(grid_.columnAt(origin.x + target.rect.width() - 1), qint64(line.size()) - 1);
    for (qint64 column = firstColumn; column <= lastColumn; ++column) {
        const auto left = static_cast<int>(grid_.columnEdge(column) - origin.x);
        const auto glyph = static_cast<unsigned char>(line[static_cast<std::size_t>(column)]);
        // Only the glyph's first row is passed: its rows follow one another in the atlas, each one
        // cell wide, so copyCell steps by the cell width.
        copyCell(target, QRect(QPoint(left, top), size), glyphs.row(font_->plane(column, row), glyph, 0), size.width());
    }
}

// Copies the glyph's pixels (rows of rowStride pixels from firstRow) to the
// part of cell that lies inside the target.
void GlyphPainter::copyCell(const Target& target, const QRect& cell, const QRgb* firstRow, int rowStride)
{
    // For a cell cut off at the left or top, visible starts inside the cell, and source skips the
    // same offset in the glyph.
    const QRect visible = cell & target.rect;
    const auto bytes = static_cast<std::size_t>(visible.width()) * sizeof(QRgb);
    const QRgb* source = firstRow + (visible.top() - cell.top()) * rowStride + (visible.left() - cell.left());
    QRgb* line = target.pixels + visible.top() * target.stride + visible.left();
    for (int y = visible.top(); y <= visible.bottom(); ++y, line += target.stride, source += rowStride) {
        std::memcpy(line, source, bytes);
    }
}

void GlyphPainter::paint(QPainter& painter, const QRect& target, ContentPoint origin, const ArtLines& lines)
{
    // Format_RGB32 matches the QRgb rows that are copied from the atlas.
    QImage frame(target.size(), QImage::Format_RGB32);
    render(frame, origin, lines);
    painter.drawImage(target.topLeft(), frame);
}

QImage GlyphPainter::renderAll(const ArtLines& lines)
{
    const qint64 width = grid_.columnEdge(lines.longest());
    const qint64 height = grid_.rowEdge(lines.count());
    constexpr qint64 limit = std::numeric_limits<int>::max();
    // The product is formed only after both sides fit int, so it cannot overflow qint64.
    if (width <= 0 || height <= 0 || width > limit || height > limit || width * height > maxPicturePixels) {
        return {};
    }
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    // A saved picture records 96 dpi, the design's scale, not whatever the
    // toolkit assumes (100 dpi in a program without a screen): the viewer
    // and art-render write the same file at every cell size.
    constexpr int dotsPerMeterAt96Dpi = 3780;
    image.setDotsPerMeterX(dotsPerMeterAt96Dpi);
    image.setDotsPerMeterY(dotsPerMeterAt96Dpi);
    render(image, {}, lines);
    return image;
}
