/*
 * Maps between cell indices and pixel edges for cells of fractional size: an edge is the index
 * times the size rounded to the nearest pixel, and cellAt finds the cell whose rounded edges
 * enclose a pixel.
 */
#include "art/cellgrid.h"

#include "art/glyphfont.h"

#include <cmath>

CellGrid CellGrid::forScale(TwipsPerPixel tpp)
{
    return CellGrid(QSizeF(GlyphFont::glyphWidth * double{designTwipsPerPixel} / tpp.x,
                           GlyphFont::glyphHeight * double{designTwipsPerPixel} / tpp.y));
}

qint64 CellGrid::edge(qint64 index, double size)
{
    return std::llround(static_cast<double>(index) * size);
}

qint64 CellGrid::cellAt(qint64 pixel, double size)
{
    auto index = static_cast<qint64>(std::floor(static_cast<double>(pixel) / size));
    while (index > 0 && edge(index, size) > pixel) {
        --index;
    }
    // The loops fit the quotient to the rounded edges: pixel 7 at size 3.7 gives floor 1, but
    // edge(2) = round(7.4) = 7, so it lies in cell 2.
    while (edge(index + 1, size) <= pixel) {
        ++index;
    }
    return index;
}
