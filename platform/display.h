#pragma once

#include "platform/twips.h"

// The display's scale: how many twips one screen pixel is, across and down.
class Display {
public:
    virtual ~Display() = default;
    virtual TwipsPerPixel twipsPerPixel() const = 0;
};
