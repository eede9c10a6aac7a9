#include "platform/hotspotlabel.h"

#include <QAccessible>

#include "platform/accessibility.h"

HotspotLabel::HotspotLabel(QWidget* parent, const DisplayScale& display, TwipRect rect, const QCursor& pointer)
    : PointerControl(parent, display, rect)
{
    installAccessibility();
    setCursor(pointer);
}

void HotspotLabel::reportFocus(bool changed)
{
    if (changed) {
        QAccessible::State focusedState;
        focusedState.focused = true;
        QAccessibleStateChangeEvent stateChange(this, focusedState);
        QAccessible::updateAccessibility(&stateChange);
    }
    // Said again when the keyboard comes back to the same hotspot, so a
    // screen reader speaks where it is.
    if (keyboardFocused()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}
