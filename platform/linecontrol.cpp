/*
 * Draws a straight segment as a child widget whose geometry is the segment's pixel bounding box
 * grown by the pen width. Each end-point setter stores its value and calls apply, which re-places
 * the widget and repaints it; painting shifts the pixel end points into the widget's own
 * coordinates.
 */
#include "platform/linecontrol.h"

#include <QPainter>

#include "platform/twips.h"

LineControl::LineControl(QWidget* parent, const DisplayScale& display, QPointF from, QPointF to,
                         ColourValue colour, int penWidth)
    : QWidget(parent), display_(display), designFrom_(from), designTo_(to), colour_(colour), penWidth_(penWidth)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Copies the design ends into the current ones and places the widget.
    putAtDesignPlace();
}

void LineControl::putAtDesignPlace()
{
    x1_ = static_cast<float>(designFrom_.x());
    y1_ = static_cast<float>(designFrom_.y());
    x2_ = static_cast<float>(designTo_.x());
    y2_ = static_cast<float>(designTo_.y());
    apply();
}

void LineControl::setX1(float value)
{
    x1_ = value;
    apply();
}

void LineControl::setY1(float value)
{
    y1_ = value;
    apply();
}

void LineControl::setX2(float value)
{
    x2_ = value;
    apply();
}

void LineControl::setY2(float value)
{
    y2_ = value;
    apply();
}

// The geometry does not depend on colour, so a repaint is enough.
void LineControl::setBorderColor(ColourValue colour)
{
    colour_ = colour;
    update();
}

QPoint LineControl::pixelFrom() const
{
    const TwipsPerPixel tpp = display_.twipsPerPixel();
    return {toPixel(x1_, tpp.x), toPixel(y1_, tpp.y)};
}

QPoint LineControl::pixelTo() const
{
    const TwipsPerPixel tpp = display_.twipsPerPixel();
    return {toPixel(x2_, tpp.x), toPixel(y2_, tpp.y)};
}

void LineControl::apply()
{
    // The widget is the segment's bounding box, grown by the pen on every side.
    const QRect box = QRect(pixelFrom(), pixelTo()).normalized();
    // Example: ends at pixels (10,20) and (4,8) normalize to the box (4,8)–(10,20); pen 2 makes
    // the widget (2,6)–(12,22).
    setGeometry(box.adjusted(-penWidth_, -penWidth_, penWidth_, penWidth_));
    update();
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPen pen(resolveColour(colour_, palette()), penWidth_, Qt::SolidLine, Qt::SquareCap);
    painter.setPen(pen);
    // The end points are in parent coordinates: with the box above, (10,20) is drawn at (8,14).
    const QPoint offset = geometry().topLeft();
    painter.drawLine(pixelFrom() - offset, pixelTo() - offset);
}
