#pragma once

#include <QByteArray>

// Hands a link (such as a mailto: link) to the desktop's registered program.
class Shell {
public:
    virtual ~Shell() = default;
    virtual void openLink(const QByteArray& link) = 0;
};
