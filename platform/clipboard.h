#pragma once

#include <QString>

// The desktop's clipboard: text put there can be pasted into other programs.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setText(const QString& text) = 0;
};
