// Rescaling the design for a display whose scale is not 15 twips per pixel,
// so that in pixels every control stays where the skin expects it.

#include "mainwindow/rescale.h"

#include "art/artview.h"
#include "platform/filelistbox.h"
#include "platform/hotspotlabel.h"
#include "platform/linecontrol.h"
#include "platform/picture.h"
#include "platform/textbox.h"

#include <variant>

void changeLIN(LineControl& x, const double& xchange, const double& ychange)
{
    x.setX1(static_cast<float>(x.x1() * xchange));
    x.setY1(static_cast<float>(x.y1() * ychange));
    x.setX2(static_cast<float>(x.x2() * xchange));
    x.setY2(static_cast<float>(x.y2() * ychange));
}

namespace {
void changeBox(TwipGeometry& x, const double& h, const double& v)
{
    x.setWidth(static_cast<float>(x.width() * h));
    x.setHeight(static_cast<float>(x.height() * v));
    x.setLeft(static_cast<float>(x.left() * h));
    x.setTop(static_cast<float>(x.top() * v));
}
} // namespace

void changeTXT(ArtView& x, const double& xchange, const double& ychange)
{
    changeBox(x.twips(), xchange, ychange);
}

void changeLBL(HotspotLabel& x, const double& xchange, const double& ychange)
{
    changeBox(x.twips(), xchange, ychange);
}

void changeIMG(Picture& x, const double& xchange, const double& ychange)
{
    // A picture is as large as its picture; only its place changes.
    x.twips().setLeft(static_cast<float>(x.twips().left() * xchange));
    x.twips().setTop(static_cast<float>(x.twips().top() * ychange));
}

DisplayScaleAdaptation::DisplayScaleAdaptation(FrmMainControls& controls, WindowTwips& window,
                                               const DisplayScale& display)
    : controls_(controls), window_(window), display_(display)
{
}

void DisplayScaleAdaptation::resizeItAll()
{
    const TwipsPerPixel tpp = display_.twipsPerPixel();
    const double fx = static_cast<double>(tpp.x) / designTwipsPerPixel;
    const double fy = static_cast<double>(tpp.y) / designTwipsPerPixel;

    window_.setSize(static_cast<float>(window_.width() * fx), window_.height());
    window_.setSize(window_.width(), static_cast<float>(window_.height() * fy));
    // Each control by the change procedure of its kind. Text1 and File1 are
    // never seen, so they keep their twips.
    struct Change {
        double h, v;
        void operator()(LineControl* x) const { changeLIN(*x, h, v); }
        void operator()(ArtView* x) const { changeTXT(*x, h, v); }
        void operator()(HotspotLabel* x) const { changeLBL(*x, h, v); }
        void operator()(Picture* x) const { changeIMG(*x, h, v); }
        void operator()(TextBox*) const {}
        void operator()(FileListBox*) const {}
    };
    for (const PlacedControl& control : controls_.placed)
        std::visit(Change{fx, fy}, control);
}
