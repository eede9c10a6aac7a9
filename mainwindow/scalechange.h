#pragma once

#include <optional>

#include "mainwindow/controls.h"
#include "mainwindow/rescale.h"
#include "mainwindow/windowdrag.h"
#include "platform/displayscale.h"
#include "platform/windowtwips.h"

// The window's layout for the display's scale, at load and whenever the
// scale changes while the program runs. The layout is always the one a start
// at the scale of the moment gives: every control at its design place, then
// `resizeItAll` when the horizontal scale is not the design's; a change never
// multiplies the factors of one scale onto those of another. What the user
// did stays: the text shown and its scroll position (in cells, as far as the
// new glyph size allows), the colours, the menus' marks, the music, the
// highlights, the window's place and a drag in progress.
class ScaleChange {
public:
    ScaleChange(FrmMainControls& controls, WindowTwips& window, WindowDrag& drag, const DisplayScale& display,
                DisplayScaleAdaptation& adaptation);

    // Lays the window out for the display's scale now.
    void layOut();
    // After an event that may have changed the scale: lays the window out
    // again if it differs from the one it was laid out for. Nothing happens
    // before the first layout.
    void displayChanged();

private:
    FrmMainControls& controls_;
    WindowTwips& window_;
    WindowDrag& drag_;
    const DisplayScale& display_;
    DisplayScaleAdaptation& adaptation_;
    std::optional<TwipsPerPixel> laidOutFor_;
};
