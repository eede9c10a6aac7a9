// Rescaling the design for a display whose scale is not 15 twips per pixel,
// so that in pixels every control stays where the skin expects it.

#include "mainwindow/frmmain.h"

#include "art/artview.h"
#include "mainwindow/rescale.h"
#include "platform/hotspotlabel.h"
#include "platform/linecontrol.h"
#include "platform/picture.h"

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

void FrmMain::resizeItAll()
{
    const TwipsPerPixel tpp = twipsPerPixel();
    const double fx = static_cast<double>(tpp.x) / 15;
    const double fy = static_cast<double>(tpp.y) / 15;

    setWindowSize(static_cast<float>(width_ * fx), height_);
    setWindowSize(width_, static_cast<float>(height_ * fy));
    for (int number = 1; number <= 12; ++number)
        changeLIN(line(number), fx, fy);
    changeTXT(*artArea_, fx, fy);
    changeIMG(cd(2), fx, fy);
    changeIMG(cd(1), fx, fy);
    for (HotspotLabel* label : {&Label(1), &Label(2), &Label(3), &Label(4), &Label(5), &Label(6), &Label(7),
                                &Label(8), &Label(9), sndOn_, sndOff_})
        changeLBL(*label, fx, fy);
    for (int number = 2; number <= 5; ++number)
        changeIMG(image(number), fx, fy);
}
