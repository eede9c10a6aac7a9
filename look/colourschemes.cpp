#include "look/colourschemes.h"

#include "platform/colouredtext.h"

ColourSchemes::ColourSchemes(SchemeMenu& menu, ColouredText& artArea, const Platform& platform)
    : menu_(menu), artArea_(artArea), platform_(platform)
{
}

void ColourSchemes::txtASCIIborder_Click()
{
    markSchemeInForce();
    runHandlerOf(platform_.popupMenus.popup(menu_.mnuArt(), platform_.cursor.screenPos()));
}

// The check marks follow the art area's text colour.
void ColourSchemes::markSchemeInForce()
{
    const ColourValue colour = artArea_.foreColor();
    menu_.mnuGold().setChecked(colour == Schemes::goldOnBlack.text);
    menu_.mnuBlack().setChecked(colour == Schemes::blackOnWhite.text);
    menu_.mnuWhite().setChecked(colour == Schemes::whiteOnBlack.text);
}

void ColourSchemes::runHandlerOf(const QAction* item)
{
    if (item == &menu_.mnuBlack())
        mnuBlack_Click();
    else if (item == &menu_.mnuWhite())
        mnuWhite_Click();
    else if (item == &menu_.mnuGold())
        mnuGold_Click();
}

void ColourSchemes::choose(QAction& item, const ColourScheme& scheme)
{
    for (QAction* other : {&menu_.mnuBlack(), &menu_.mnuWhite(), &menu_.mnuGold()}) {
        if (other != &item)
            other->setChecked(false);
    }
    item.setChecked(true);
    artArea_.setForeColor(scheme.text);
    artArea_.setBackColor(scheme.background);
}
