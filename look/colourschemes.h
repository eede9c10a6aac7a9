#pragma once

#include "platform/colour.h"
#include "look/schememenu.h"
#include "platform/platform.h"

class ColouredText;
class QAction;

// The art area's three colour schemes: a click in the art area pops up the
// scheme menu with the scheme in force checked, and a choice recolours it.
class ColourSchemes {
public:
    ColourSchemes(SchemeMenu& menu, ColouredText& artArea, const Platform& platform);

    void txtASCIIborder_Click();
    void mnuBlack_Click() { choose(menu_.mnuBlack(), Schemes::blackOnWhite); }
    void mnuWhite_Click() { choose(menu_.mnuWhite(), Schemes::whiteOnBlack); }
    void mnuGold_Click() { choose(menu_.mnuGold(), Schemes::goldOnBlack); }

private:
    void markSchemeInForce();
    void runHandlerOf(const QAction* item);
    void choose(QAction& item, const ColourScheme& scheme);

    SchemeMenu& menu_;
    ColouredText& artArea_;
    Platform platform_;
};
