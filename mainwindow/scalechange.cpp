#include "mainwindow/scalechange.h"

#include "art/artview.h"
#include "platform/filelistbox.h"
#include "platform/hotspotlabel.h"
#include "platform/linecontrol.h"
#include "platform/picture.h"
#include "platform/textbox.h"

#include <variant>

namespace {

// Each control back at its design value in twips, applied in pixels of the
// display's scale now: a line's end points, a picture's place (its size
// follows the display), a box's place and size.
struct PutAtDesignPlace {
    void operator()(LineControl* x) const { x->putAtDesignPlace(); }
    void operator()(Picture* x) const { x->putAtDesignPlace(); }
    template <class Box>
    void operator()(Box* x) const
    {
        x->twips().putAtDesignPlace();
    }
};

} // namespace

ScaleChange::ScaleChange(FrmMainControls& controls, WindowTwips& window, WindowDrag& drag,
                         const DisplayScale& display, DisplayScaleAdaptation& adaptation)
    : controls_(controls), window_(window), drag_(drag), display_(display), adaptation_(adaptation)
{
}

void ScaleChange::layOut()
{
    const TwipsPerPixel now = display_.twipsPerPixel();
    window_.putAtDesignSize();
    for (const PlacedControl& control : controls_.placed)
        std::visit(PutAtDesignPlace{}, control);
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
