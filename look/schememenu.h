/*
 * The menu is owned through unique_ptr, and the item pointers, set in the constructor, live
 * exactly as long as it. Copying is deleted so that no second SchemeMenu shares that menu.
 */
#pragma once

#include <QMenu>

#include <memory>

// The colour-scheme menu mnuArt with its three check items.
class SchemeMenu {
public:
    SchemeMenu();
    ~SchemeMenu();
    SchemeMenu(const SchemeMenu&) = delete;
    SchemeMenu& operator=(const SchemeMenu&) = delete;

    QMenu& mnuArt() { return *mnuArt_; }
    QAction& mnuBlack() { return *mnuBlack_; }
    QAction& mnuWhite() { return *mnuWhite_; }
    QAction& mnuGold() { return *mnuGold_; }

private:
    std::unique_ptr<QMenu> mnuArt_;
    QAction* mnuBlack_ = nullptr;
    QAction* mnuWhite_ = nullptr;
    QAction* mnuGold_ = nullptr;
};
