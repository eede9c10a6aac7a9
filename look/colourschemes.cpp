/*
 * Keeps the art area's scheme as the value inForce_ and mirrors it in two places, the menu's check
 * marks and the art area's colours. A pop-up first re-marks the checks from that value, then maps
 * the chosen QAction back to a scheme by comparing addresses and applies it through choose.
 */
#include "look/colourschemes.h"

#include "platform/colouredtext.h"

namespace {

// Every scheme once, so markSchemeInForce sets or clears each of the three items.
constexpr Scheme allSchemes[] = {Scheme::blackOnWhite, Scheme::whiteOnBlack, Scheme::goldOnBlack};

// Gold is the fallback return, so a value matching none of the cases also gets gold colours.
const ColourScheme& coloursOf(Scheme scheme)
{
    switch (scheme) {
    case Scheme::blackOnWhite:
        return Schemes::blackOnWhite;
    case Scheme::whiteOnBlack:
        return Schemes::whiteOnBlack;
    case Scheme::goldOnBlack:
        break;
    }
    return Schemes::goldOnBlack;
}

} // namespace

ColourSchemes::ColourSchemes(SchemeMenu& menu, ColouredText& artArea, const Platform& platform)
    : menu_(menu), artArea_(artArea), platform_(platform)
{
    // The menu's items must already exist, since choose marks them here.
    choose(inForce_);
}

QAction& ColourSchemes::itemOf(Scheme scheme)
{
    switch (scheme) {
    case Scheme::blackOnWhite:
        return menu_.mnuBlack();
    case Scheme::whiteOnBlack:
        return menu_.mnuWhite();
    case Scheme::goldOnBlack:
        break;
    }
    return menu_.mnuGold();
}

void ColourSchemes::txtASCIIborder_Click()
{
    popUpMenuAt(platform_.cursor.screenPos());
}

void ColourSchemes::popUpMenuAt(QPoint screenPos)
{
    markSchemeInForce();
    // A result that is none of the three items, null included, runs no handler, so the scheme in
    // force stays as it was.
    runHandlerOf(platform_.popupMenus.popup(menu_.mnuArt(), screenPos));
}

// Exactly one item is checked: the scheme in force.
void ColourSchemes::markSchemeInForce()
{
    for (Scheme scheme : allSchemes)
        itemOf(scheme).setChecked(scheme == inForce_);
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

void ColourSchemes::choose(Scheme scheme)
{
    // Set first: markSchemeInForce reads inForce_, and in the other order the checks would show
    // the old scheme.
    inForce_ = scheme;
    markSchemeInForce();
    const ColourScheme& colours = coloursOf(scheme);
    artArea_.setForeColor(colours.text);
    artArea_.setBackColor(colours.background);
}
