#pragma once

#include <functional>

#include "platform/twips.h"

class QWidget;

// The display's scale: how many twips one screen pixel is, across and down.
class DisplayScale {
public:
    virtual ~DisplayScale() = default;
    virtual TwipsPerPixel twipsPerPixel() const = 0;

    // From now on the scale is the one of the screen that shows window, and
    // changed runs after each event that may have changed it (the desktop's
    // scale setting, the window moved to a screen of another scale); it may
    // also run when nothing changed. A display whose scale is fixed never
    // calls it.
    virtual void watch(QWidget& window, std::function<void()> changed)
    {
        (void)window;
        (void)changed;
    }
};
