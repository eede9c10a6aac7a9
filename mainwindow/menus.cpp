/*
 * Only names the menu holder; its two menus build themselves.
 */
#include "mainwindow/menus.h"

Menus::Menus()
{
    setObjectName(QStringLiteral("menus"));
}

Menus::~Menus() = default;
