#pragma once

// The four change procedures of the display-scale adaptation: each
// multiplies one control's twip coordinates by the horizontal and vertical
// factors. Only FrmMain::resizeItAll calls them.

class ArtView;
class HotspotLabel;
class LineControl;
class Picture;

void changeLIN(LineControl& x, const double& xchange, const double& ychange);
void changeTXT(ArtView& x, const double& xchange, const double& ychange);
void changeLBL(HotspotLabel& x, const double& xchange, const double& ychange);
void changeIMG(Picture& x, const double& xchange, const double& ychange);
