#pragma once

#include "mainwindow/controls.h"
#include "platform/displayscale.h"
#include "platform/windowtwips.h"

class ArtView;

// Rescaling the design for a display whose scale is not 15 twips per pixel,
// so that in pixels every control stays where the skin expects it.
class DisplayScaleAdaptation {
public:
    DisplayScaleAdaptation(FrmMainControls& controls, WindowTwips& window, const DisplayScale& display);

    void resizeItAll();

private:
    FrmMainControls& controls_;
    WindowTwips& window_;
    const DisplayScale& display_;
};

// The four change procedures: each multiplies one control's twip
// coordinates by the horizontal and vertical factors.
void changeLIN(LineControl& x, const double& xchange, const double& ychange);
void changeTXT(ArtView& x, const double& xchange, const double& ychange);
void changeLBL(HotspotLabel& x, const double& xchange, const double& ychange);
void changeIMG(Picture& x, const double& xchange, const double& ychange);
