#pragma once

class QWidget;

// Whether the desktop lets a window place itself. On X11 (also through
// XWayland) and Windows a window sets its own position; on a native Wayland
// surface only the compositor places windows, so a drag of the window body
// is handed to the compositor instead.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    virtual bool windowsPlaceThemselves() const = 0;
    // Hands a drag that a button press on the window has just begun to the
    // compositor; true when it took it.
    virtual bool startSystemMove(QWidget& window) = 0;
};
