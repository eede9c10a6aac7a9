#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <optional>
#include <string_view>

#include "art/artcell.h"
#include "art/artlines.h"
#include "art/cellgrid.h"
#include "art/glyphatlas.h"
#include "art/glyphfont.h"

class QPainter;

// Draws art text cell by cell from a pre-coloured glyph atlas: each visible
// cell is a copy of whole pixel rows, so the cost follows the number of
// visible cells, not the size of the text. The one painter of the art: the
// art area, its saved picture and art-render all draw through it.
class GlyphPainter {
public:
    // The compiled-in font's smallest size, 6 x 8 pixels a cell.
    GlyphPainter();

    void setColours(QColor fore, QColor back);
    // Draws with the compiled-in font of the cell's drawn size.
    void setCell(const ArtCell& cell);
    // Draws with this font, each pixel repeated scale times (font outlives the painter).
    void setFont(const GlyphFont& font, int scale = 1);
    const CellGrid& grid() const { return grid_; }

    // Fills image with the background and draws every cell of lines that
    // falls into it; the image's pixel (0, 0) shows content pixel origin.
    void render(QImage& image, ContentPoint origin, const ArtLines& lines);

    // Paints target (in the painter's coordinates) with the content that
    // starts at content pixel origin, in one blit.
    void paint(QPainter& painter, const QRect& target, ContentPoint origin, const ArtLines& lines);

    // The whole text, (longest line) x (line count) cells with no margin; a
    // null image for an empty text or one too large for one picture.
    QImage renderAll(const ArtLines& lines);

    // The most pixels one picture holds: 256 MiB of 32-bit pixels, the most
    // that Qt's image reader opens by default. A 100 MiB piece of 80-column
    // art would need 19 GB.
    static constexpr qint64 maxPicturePixels = qint64(256) * 1024 * 1024 / 4;

private:
    // The pixels being drawn, fetched once per frame.
    struct Target {
        QRgb* pixels;
        qsizetype stride; // pixels per image row
        QRect rect;
    };

    const GlyphAtlas& atlas();
    void renderLine(const Target& target, ContentPoint origin, qint64 row, std::string_view line);
    static void copyCell(const Target& target, const QRect& cell, const QRgb* firstRow, int rowStride);

    const GlyphFont* font_;
    int scale_ = 1;
    CellGrid grid_;
    QRgb fore_ = qRgb(0xFF, 0xFF, 0xFF);
    QRgb back_ = qRgb(0, 0, 0);
    std::optional<GlyphAtlas> atlas_; // built on first use after a change
};
