/*
 * Keeps a top-level window's size in twips and turns each change into pixels with the display's
 * twips per pixel, read afresh on every call.
 */
#include "platform/windowtwips.h"

#include <QWidget>

WindowTwips::WindowTwips(QWidget& window, const DisplayScale& display, float designWidth, float designHeight)
    : window_(window), display_(display), designWidth_(designWidth), designHeight_(designHeight)
{
    // Applies the design size at once, so width() and height() never report the zero defaults.
    putAtDesignSize();
}

void WindowTwips::setSize(float width, float height)
{
    width_ = width;
    height_ = height;
    const TwipsPerPixel tpp = display_.twipsPerPixel();
    // A fixed size, so the user cannot resize the window away from its twips.
    window_.setFixedSize(toPixel(width_, tpp.x), toPixel(height_, tpp.y));
}

void WindowTwips::setLeft(float left)
{
    // Only x changes and the pixel y stays, so left and top can be set in either order.
    window_.move(toPixel(left, display_.twipsPerPixel().x), window_.y());
}

void WindowTwips::setTop(float top)
{
    window_.move(window_.x(), toPixel(top, display_.twipsPerPixel().y));
}
