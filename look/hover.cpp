// Pointer feedback on the hotspots: frame lines that light up over the
// artist hotspots and highlight pictures over the function hotspots.
// buttonOver is the only code that writes this state.

#include "mainwindow/frmmain.h"

#include "platform/hotspotlabel.h"
#include "platform/linecontrol.h"
#include "platform/picture.h"

namespace {
constexpr int hotspotCount = 5;
constexpr int noHotspot = 5;
} // namespace

void FrmMain::buttonOver(int n, bool t, int i)
{
    for (int picture = 1; picture <= 4; ++picture) {
        if (i != picture)
            image(picture + 1).hide();
    }
    for (int k = 0; k < hotspotCount; ++k) {
        if (t)
            buttonOver(k, false, 0);
        else
            buttonDown_[static_cast<std::size_t>(k)] = false;
    }
    const ColourValue colour = t ? Colours::white : Colours::windowText;
    if (n >= 0 && n < hotspotCount) {
        upperLine(n).setBorderColor(colour);
        lowerLine(n).setBorderColor(colour);
    }
}

void FrmMain::hoverReset(int picture)
{
    for (int k = 0; k < hotspotCount; ++k)
        buttonOver(k, false, picture);
    buttonOver(noHotspot, false, picture);
}

void FrmMain::showFunctionPicture(int picture)
{
    hoverReset(picture);
    // The music switch's picture shows only while a switch can be clicked.
    if (picture == 2 && sndOn_->isHidden() && sndOff_->isHidden())
        return;
    image(picture + 1).show();
}

void FrmMain::artistMouseDown(int hotspot)
{
    upperLine(hotspot).setBorderColor(Colours::amber);
    lowerLine(hotspot).setBorderColor(Colours::amber);
    buttonDown_[static_cast<std::size_t>(hotspot)] = true;
}

void FrmMain::artistMouseMove(int hotspot)
{
    if (!buttonDown_[static_cast<std::size_t>(hotspot)])
        buttonOver(hotspot, true, 0);
}

void FrmMain::artistMouseUp(int hotspot)
{
    buttonOver(hotspot, false, 0);
}
