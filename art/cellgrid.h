#pragma once

#include <QSizeF>
#include <QtGlobal>

#include "platform/twips.h"

// A point of the art's own pixel plane: (0, 0) is the top left of the first
// cell. 64-bit, since a very long line or very many lines exceed int.
struct ContentPoint {
    qint64 x = 0;
    qint64 y = 0;
};

// Where the cells of the art lie in whole pixels. A cell may have a
// fractional size; each edge is rounded on its own, so cells tile with no
// gaps or overlaps and their sizes differ by at most one pixel.
class CellGrid {
public:
    explicit CellGrid(QSizeF cell = QSizeF(6, 8)) : cell_(cell) {}

    // The font keeps its point size: 6 x 8 pixels at 15 twips per pixel.
    static CellGrid forScale(TwipsPerPixel tpp);

    QSizeF cellSize() const { return cell_; }
    bool operator==(const CellGrid& other) const = default;

    qint64 columnEdge(qint64 column) const { return edge(column, cell_.width()); }
    qint64 rowEdge(qint64 row) const { return edge(row, cell_.height()); }
    // The column / row whose cell holds the content pixel (pixel >= 0).
    qint64 columnAt(qint64 x) const { return cellAt(x, cell_.width()); }
    qint64 rowAt(qint64 y) const { return cellAt(y, cell_.height()); }

private:
    static qint64 edge(qint64 index, double size);
    static qint64 cellAt(qint64 pixel, double size);

    QSizeF cell_;
};
