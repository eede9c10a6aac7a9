/*
 * Builds mnuArt with three checkable items in the order Black, White, Gold. Each item is created
 * by QMenu::addAction, so the menu owns it.
 */
#include "look/schememenu.h"

namespace {

QAction* addCheckableItem(QMenu& menu, const QString& caption)
{
    QAction* action = menu.addAction(caption);
    action->setCheckable(true);
    return action;
}

} // namespace

SchemeMenu::SchemeMenu() : mnuArt_(std::make_unique<QMenu>(QStringLiteral("mnuArt")))
{
    mnuBlack_ = addCheckableItem(*mnuArt_, QStringLiteral("&Black/White"));
    mnuWhite_ = addCheckableItem(*mnuArt_, QStringLiteral("&White/Black"));
    mnuGold_ = addCheckableItem(*mnuArt_, QStringLiteral("&Gold/Black"));
}

SchemeMenu::~SchemeMenu() = default;
