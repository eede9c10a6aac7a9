#pragma once

#include <QPoint>

// The pointer's current position on the screen, in pixels.
class Cursor {
public:
    virtual ~Cursor() = default;
    virtual QPoint screenPos() const = 0;
};
