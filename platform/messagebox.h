#pragma once

#include <QString>

// A modal message box with the warning icon and a single OK button.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void warning(const QString& title, const QString& text) = 0;
};
