#pragma once

#include "mainwindow/controls.h"
#include "platform/windowtwips.h"

// Puts the window's size and every control back at its design value in
// twips, as they are when the window is created, each applied in pixels of
// the display's scale now.
void putAtDesignPlaces(FrmMainControls& controls, WindowTwips& window);
