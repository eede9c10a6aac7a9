#pragma once

#include "platform/pointercontrol.h"

// A transparent label: it draws nothing, so the skin shows through, and it
// shows its own pointer picture.
class HotspotLabel final : public PointerControl {
    Q_OBJECT
public:
    HotspotLabel(QWidget* parent, const DisplayScale& display, TwipRect rect, const QCursor& pointer);
};
