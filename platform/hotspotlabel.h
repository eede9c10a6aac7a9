#pragma once

#include "platform/pointercontrol.h"

// A transparent label: it draws nothing, so the skin shows through, and it
// shows its own pointer picture.
//
// It never takes the keyboard focus. Whether the keyboard's highlight is on
// it is a value that a behaviour sets; the label reports it to screen
// readers as their focus.
class HotspotLabel final : public PointerControl {
    Q_OBJECT
public:
    HotspotLabel(QWidget* parent, const DisplayScale& display, TwipRect rect, const QCursor& pointer);

    bool keyboardFocused() const { return keyboardFocused_; }
    // Reports the label as the focused object when focused is true.
    void setKeyboardFocused(bool focused);

signals:
    // A screen reader asked to move the focus here.
    void focusRequested();

private:
    bool keyboardFocused_ = false;
};
