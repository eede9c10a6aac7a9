#pragma once

#include <functional>
#include <memory>

#include "platform/systemdpi.h"

class QWidget;

// The operating system's own messages about a window's scale. On Windows, a
// program that declares itself aware of each monitor's scale is told
// WM_GETDPISCALEDSIZE (which size the window wants at the new scale) and
// WM_DPICHANGED (the new scale and a suggested rectangle) when its window
// moves to a monitor of another scale or the scale setting changes. The
// window keeps its pixel size (its layout follows the scale, not its size):
// that is the answer to the first, and the size of the rectangle the
// toolkit applies for the second. changed is handed the new scale. Elsewhere
// there are no such messages.
class WindowDpiMessages {
public:
    WindowDpiMessages(QWidget& window, std::function<void(DotsPerInch)> changed);
    ~WindowDpiMessages();
    WindowDpiMessages(const WindowDpiMessages&) = delete;
    WindowDpiMessages& operator=(const WindowDpiMessages&) = delete;

    class Filter;

private:
    std::unique_ptr<Filter> filter_;
};
