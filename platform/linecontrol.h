#pragma once

#include <QPointF>
#include <QWidget>

#include "platform/colour.h"
#include "platform/displayscale.h"

// A straight segment between two points in twips, drawn with a solid pen of
// a whole number of pixels. It takes no pointer events: they fall through
// to whatever lies beneath. The end points it was created with are its
// design, which it can go back to.
class LineControl final : public QWidget {
    Q_OBJECT
public:
    LineControl(QWidget* parent, const DisplayScale& display, QPointF from, QPointF to, ColourValue colour,
                int penWidth);

    float x1() const { return x1_; }
    float y1() const { return y1_; }
    float x2() const { return x2_; }
    float y2() const { return y2_; }
    void setX1(float value);
    void setY1(float value);
    void setX2(float value);
    void setY2(float value);
    void putAtDesignPlace();

    ColourValue borderColor() const { return colour_; }
    void setBorderColor(ColourValue colour);

    // The end points in whole screen pixels of the window's client area.
    QPoint pixelFrom() const;
    QPoint pixelTo() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void apply();

    const DisplayScale& display_;
    QPointF designFrom_, designTo_;
    float x1_, y1_, x2_, y2_;
    ColourValue colour_;
    int penWidth_;
};
