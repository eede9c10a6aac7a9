#include "platform/hotspotlabel.h"

#include "platform/hotspotaccessible.h"

HotspotLabel::HotspotLabel(QWidget* parent, const DisplayScale& display, TwipRect rect, const QCursor& pointer)
    : PointerControl(parent, display, rect)
{
    installHotspotAccessibility();
    setCursor(pointer);
}
