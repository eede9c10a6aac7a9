#pragma once

#include <QPointF>

#include "platform/cursor.h"
#include "platform/windowsystem.h"
#include "platform/windowtwips.h"

// Moving the frameless window by dragging its body with any mouse button.
class WindowDrag {
public:
    WindowDrag(QWidget& window, WindowTwips& twips, const Cursor& cursor, const DisplayScale& display,
               WindowSystem& windows);

    // A button went down on the window body at twips (window coordinates).
    void grab(QPointF twips);
    void follow();
    void release() { dragging_ = false; }
    // The display's scale changed from one twips per pixel to another: the
    // point grabbed stays the same pixel of the window.
    void rescale(TwipsPerPixel from, TwipsPerPixel to);

    bool dragging() const { return dragging_; }

private:
    QWidget& window_;
    WindowTwips& twips_;
    const Cursor& cursor_;
    const DisplayScale& display_;
    WindowSystem& windows_;
    bool dragging_ = false;
    float grabX_ = 0;
    float grabY_ = 0;
};
