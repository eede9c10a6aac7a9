#include "platform/hotspotlabel.h"

#include "platform/accessibility.h"

HotspotLabel::HotspotLabel(QWidget* parent, const DisplayScale& display, TwipRect rect, const QCursor& pointer)
    : PointerControl(parent, display, rect)
{
    installAccessibility();
    setCursor(pointer);
}
