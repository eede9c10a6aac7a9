#pragma once

#include <functional>

#include "platform/pointercontrol.h"

// A transparent label: it draws nothing, so the skin shows through, and it
// shows its own pointer picture.
//
// It never takes the keyboard focus. Whether the keyboard's highlight is on
// it is a value that a behaviour keeps; the label asks for it and reports it
// to screen readers as their focus.
class HotspotLabel final : public PointerControl {
    Q_OBJECT
public:
    HotspotLabel(QWidget* parent, const DisplayScale& display, TwipRect rect, const QCursor& pointer);

    // Where the label asks whether the highlight is on it; until one is
    // given, it never is.
    void setFocusSource(std::function<bool()> isFocused) { focusSource_ = std::move(isFocused); }
    bool keyboardFocused() const { return focusSource_ && focusSource_(); }
    // Tells screen readers about the highlight after it moved: whether the
    // label's focus changed, and, while the highlight is on the label, that
    // it is the focused object.
    void reportFocus(bool changed);

signals:
    // A screen reader asked to move the focus here.
    void focusRequested();

private:
    std::function<bool()> focusSource_;
};
