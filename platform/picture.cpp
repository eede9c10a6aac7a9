/*
 * Loads compiled-in PNG pictures and shows one as a pointer control whose twip rectangle is its
 * design top-left plus its pixel size times the display's current twips per pixel;
 * putAtDesignPlace recomputes that rectangle.
 */
#include "platform/picture.h"

#include <QImageReader>
#include <QPainter>

QPixmap pngPicture(const QString& resource)
{
    QImageReader reader(resource, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

namespace {
TwipRect naturalRect(TwipsPerPixel tpp, QPointF topLeft, const QPixmap& picture)
{
    // Example: a 32 by 16 pixel picture at 15 twips per pixel is 480 by 240 twips.
    return {static_cast<float>(topLeft.x()), static_cast<float>(topLeft.y()),
            static_cast<float>(picture.width()) * tpp.x, static_cast<float>(picture.height()) * tpp.y};
}
} // namespace

Picture::Picture(QWidget* parent, const DisplayScale& display, QPointF designTopLeft, const QPixmap& picture)
    : PointerControl(parent, display, naturalRect(display.twipsPerPixel(), designTopLeft, picture)),
      designTopLeft_(designTopLeft), picture_(picture)
{
}

void Picture::putAtDesignPlace()
{
    twips().setRect(naturalRect(twips().twipsPerPixel(), designTopLeft_, picture_));
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Drawn at the widget's origin, unscaled.
    painter.drawPixmap(0, 0, picture_);
}
