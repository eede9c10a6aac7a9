#include "platform/hotspotlabel.h"

HotspotLabel::HotspotLabel(QWidget* parent, const DisplayScale& display, TwipRect rect, const QCursor& pointer)
    : PointerControl(parent, display, rect)
{
    setCursor(pointer);
}
