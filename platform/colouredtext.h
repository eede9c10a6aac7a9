#pragma once

#include "platform/colour.h"

// A control that draws text in a text colour on a background colour.
class ColouredText {
public:
    virtual ColourValue foreColor() const = 0;
    virtual ColourValue backColor() const = 0;
    virtual void setForeColor(ColourValue colour) = 0;
    virtual void setBackColor(ColourValue colour) = 0;

protected:
    ~ColouredText() = default;
};
