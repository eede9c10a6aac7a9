#pragma once

#include <QPoint>

class QAction;
class QMenu;

// Shows a pop-up menu and blocks until it closes; returns the chosen item,
// or nullptr when the menu was closed without a choice.
class PopupMenus {
public:
    virtual ~PopupMenus() = default;
    virtual QAction* popup(QMenu& menu, QPoint screenPos) = 0;
};
