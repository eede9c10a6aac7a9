// The art area's three colour schemes, chosen from the menu that a click in
// the art area pops up.

#include "mainwindow/menus.h"

#include "art/artview.h"
#include "mainwindow/frmmain.h"

namespace {

struct Scheme {
    ColourValue text;
    ColourValue background;
};

constexpr Scheme blackOnWhite{Colours::black, Colours::white};
constexpr Scheme whiteOnBlack{Colours::white, Colours::black};
constexpr Scheme goldOnBlack{Colours::gold, Colours::black};

void applyColours(ArtView& artArea, const Scheme& scheme)
{
    artArea.setForeColor(scheme.text);
    artArea.setBackColor(scheme.background);
}

} // namespace

void Menus::applyScheme(QAction& chosen)
{
    for (QAction* item : {mnuBlack_, mnuWhite_, mnuGold_}) {
        if (item != &chosen)
            item->setChecked(false);
    }
    chosen.setChecked(true);
}

void Menus::mnuBlack_Click()
{
    applyScheme(*mnuBlack_);
    applyColours(frmMain_.txtASCIIborder(0), blackOnWhite);
}

void Menus::mnuWhite_Click()
{
    applyScheme(*mnuWhite_);
    applyColours(frmMain_.txtASCIIborder(0), whiteOnBlack);
}

void Menus::mnuGold_Click()
{
    applyScheme(*mnuGold_);
    applyColours(frmMain_.txtASCIIborder(0), goldOnBlack);
}

void Menus::chooseScheme(const QAction* action)
{
    if (action == mnuBlack_)
        mnuBlack_Click();
    else if (action == mnuWhite_)
        mnuWhite_Click();
    else if (action == mnuGold_)
        mnuGold_Click();
}
