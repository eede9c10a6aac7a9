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

    // While true, a menu opens with its first item active, as a menu opened
    // from the keyboard does: the arrow keys and Enter work at once. Only
    // OpenedByKey sets it.
    bool openedByKey() const { return openedByKey_; }

private:
    friend class OpenedByKey;
    bool openedByKey_ = false;
};

// Marks the menus opened while it lives as opened by a key.
class OpenedByKey {
public:
    explicit OpenedByKey(PopupMenus& menus) : menus_(menus) { menus_.openedByKey_ = true; }
    ~OpenedByKey() { menus_.openedByKey_ = false; }
    OpenedByKey(const OpenedByKey&) = delete;
    OpenedByKey& operator=(const OpenedByKey&) = delete;

private:
    PopupMenus& menus_;
};
