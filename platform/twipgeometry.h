#pragma once

#include "platform/displayscale.h"
#include "platform/twips.h"

class QWidget;

// The place and size of a control in twips. Every change is applied to the
// widget at once, in whole pixels of the display's current scale. The
// rectangle it was created with is the control's design, which it can go
// back to.
class TwipGeometry {
public:
    TwipGeometry(QWidget& widget, const DisplayScale& display, TwipRect design);

    const TwipRect& rect() const { return rect_; }

    float left() const { return rect_.left; }
    float top() const { return rect_.top; }
    float width() const { return rect_.width; }
    float height() const { return rect_.height; }
    void setLeft(float value);
    void setTop(float value);
    void setWidth(float value);
    void setHeight(float value);
    void setRect(const TwipRect& rect);
    void putAtDesignPlace() { setRect(design_); }

    TwipsPerPixel twipsPerPixel() const { return display_.twipsPerPixel(); }

private:
    void apply();

    QWidget& widget_;
    const DisplayScale& display_;
    TwipRect design_;
    TwipRect rect_;
};
