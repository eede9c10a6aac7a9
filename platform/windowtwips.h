#pragma once

#include "platform/displayscale.h"

class QWidget;

// A top-level window's size and place in twips. Every change is applied to
// the window at once, in whole pixels of the display's current scale. The
// size it was created with is its design, which it can go back to.
class WindowTwips {
public:
    WindowTwips(QWidget& window, const DisplayScale& display, float designWidth, float designHeight);

    float width() const { return width_; }
    float height() const { return height_; }
    void setSize(float width, float height);
    void putAtDesignSize() { setSize(designWidth_, designHeight_); }
    void setLeft(float left);
    void setTop(float top);

private:
    QWidget& window_;
    const DisplayScale& display_;
    float designWidth_;
    float designHeight_;
    float width_ = 0;
    float height_ = 0;
};
