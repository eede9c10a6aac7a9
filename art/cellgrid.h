#pragma once

#include <QSize>
#include <QtGlobal>

// A point of the art's own pixel plane: (0, 0) is the top left of the first
// cell. 64-bit, since a very long line or very many lines exceed int.
struct ContentPoint {
    qint64 x = 0;
    qint64 y = 0;
};

// Where the cells of the art lie: every cell has the same whole-pixel size,
// so cells tile with no gaps or overlaps and each byte is drawn the same way
// wherever it stands.
class CellGrid {
public:
    explicit CellGrid(QSize cell = QSize(6, 8)) : cell_(cell) {}

    QSize cellSize() const { return cell_; }
    bool operator==(const CellGrid& other) const = default;

    qint64 columnEdge(qint64 column) const { return column * cell_.width(); }
    qint64 rowEdge(qint64 row) const { return row * cell_.height(); }
    // The column / row whose cell holds the content pixel (pixel >= 0).
    qint64 columnAt(qint64 x) const { return x / cell_.width(); }
    qint64 rowAt(qint64 y) const { return y / cell_.height(); }

private:
    QSize cell_;
};
