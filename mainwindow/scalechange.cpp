#include "mainwindow/scalechange.h"

#include "art/artview.h"
#include "mainwindow/designplaces.h"

ScaleChange::ScaleChange(FrmMainControls& controls, WindowTwips& window, WindowDrag& drag,
                         const DisplayScale& display, DisplayScaleAdaptation& adaptation)
    : controls_(controls), window_(window), drag_(drag), display_(display), adaptation_(adaptation)
{
}

void ScaleChange::layOut()
{
    const TwipsPerPixel now = display_.twipsPerPixel();
    putAtDesignPlaces(controls_, window_);
    if (now.x != designTwipsPerPixel)
        adaptation_.resizeItAll();
    controls_.txtASCIIborder->scaleChanged();
    if (laidOutFor_)
        drag_.rescale(*laidOutFor_, now);
    laidOutFor_ = now;
}

void ScaleChange::displayChanged()
{
    if (!laidOutFor_)
        return;
    const TwipsPerPixel now = display_.twipsPerPixel();
    if (now.x == laidOutFor_->x && now.y == laidOutFor_->y)
        return;
    layOut();
}
