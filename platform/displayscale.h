#pragma once

#include "platform/twips.h"

// The display's scale: how many twips one screen pixel is, across and down.
class DisplayScale {
public:
    virtual ~DisplayScale() = default;
    virtual TwipsPerPixel twipsPerPixel() const = 0;
};
