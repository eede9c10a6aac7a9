/*
 * Each setter changes rect_, then apply converts it at the display's scale of that moment.
 */
#include "platform/twipgeometry.h"

#include <QWidget>

TwipGeometry::TwipGeometry(QWidget& widget, const DisplayScale& display, TwipRect design)
    : widget_(widget), display_(display), design_(design), rect_(design)
{
    apply();
}

void TwipGeometry::setLeft(float value)
{
    rect_.left = value;
    apply();
}

void TwipGeometry::setTop(float value)
{
    rect_.top = value;
    apply();
}

void TwipGeometry::setWidth(float value)
{
    rect_.width = value;
    apply();
}

void TwipGeometry::setHeight(float value)
{
    rect_.height = value;
    apply();
}

void TwipGeometry::setRect(const TwipRect& rect)
{
    rect_ = rect;
    apply();
}

void TwipGeometry::apply()
{
    // The scale is read anew on each call, so a changed scale shows at the next set.
    widget_.setGeometry(toPixels(rect_, display_.twipsPerPixel()));
}
