// The screen's logical pixels per inch from the screen's device context: the
// display-scale setting (96 at 100 %, 144 at 150 %). The program is aware of
// each monitor's scale (its manifest says so), so Windows reports the true
// setting instead of pretending 96 and stretching the window.

#include "platform/systemdpi.h"

#include <windows.h>

std::optional<DotsPerInch> systemDotsPerInch()
{
    HDC screen = ::GetDC(nullptr);
    if (!screen)
        return std::nullopt;
    const DotsPerInch dpi{::GetDeviceCaps(screen, LOGPIXELSX), ::GetDeviceCaps(screen, LOGPIXELSY)};
    ::ReleaseDC(nullptr, screen);
    if (dpi.x <= 0 || dpi.y <= 0)
        return std::nullopt;
    return dpi;
}
