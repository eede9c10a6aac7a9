#pragma once

#include <QObject>

#include "art/catalogue/artmenu.h"
#include "look/schememenu.h"

// The window that is never shown: it holds frmMain's two pop-up menus, the
// art menu and the colour-scheme menu. The behaviours that answer the menus
// are handed their parts.
class Menus final : public QObject {
    Q_OBJECT
public:
    Menus();
    ~Menus() override;

    ArtMenu& art() { return art_; }
    SchemeMenu& schemes() { return schemes_; }

private:
    ArtMenu art_;
    SchemeMenu schemes_;
};
