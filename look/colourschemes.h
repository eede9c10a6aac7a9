#pragma once

#include "look/schememenu.h"
#include "platform/colour.h"
#include "platform/platform.h"

class ColouredText;
class QAction;
class QPoint;

// The art area's colour schemes, in the menu's order.
enum class Scheme { blackOnWhite, whiteOnBlack, goldOnBlack };

// The art area's three colour schemes: a click in the art area pops up the
// scheme menu with the scheme in force checked, and a choice recolours it.
// The scheme in force is a value kept here; the art area's colours and the
// menu's check marks show it.
class ColourSchemes {
public:
    // Shows the gold scheme, the one in force at start.
    ColourSchemes(SchemeMenu& menu, ColouredText& artArea, const Platform& platform);

    // A click in the art area pops the menu up at the pointer.
    void txtASCIIborder_Click();
    // Pops the menu up at a place on the screen, with the scheme in force
    // checked, and applies the scheme chosen.
    void popUpMenuAt(QPoint screenPos);
    void mnuBlack_Click() { choose(Scheme::blackOnWhite); }
    void mnuWhite_Click() { choose(Scheme::whiteOnBlack); }
    void mnuGold_Click() { choose(Scheme::goldOnBlack); }

    Scheme inForce() const { return inForce_; }

private:
    QAction& itemOf(Scheme scheme);
    void markSchemeInForce();
    void runHandlerOf(const QAction* item);
    void choose(Scheme scheme);

    SchemeMenu& menu_;
    ColouredText& artArea_;
    Platform platform_;
    Scheme inForce_ = Scheme::goldOnBlack;
};
