#pragma once

#include <QByteArray>

// The toolkit's window-system plugin for a desktop session. On a Wayland
// session that also offers XWayland (both WAYLAND_DISPLAY and DISPLAY set),
// the X11 plugin goes first, with Wayland as the fallback: through XWayland
// the windows place themselves where the layout puts them (the splash
// centred, the main window following a drag, menus at their corners), which
// a native Wayland surface cannot do. A plugin the user chose
// (QT_QPA_PLATFORM) stands; elsewhere the toolkit's own choice stands.
// Returns the plugin list to use, or an empty array to leave the choice to
// the toolkit.
QByteArray preferredQtPlatform(const QByteArray& chosenPlatform, const QByteArray& waylandDisplay,
                               const QByteArray& x11Display);

// Applies that choice to the QApplication made while this lives, and leaves
// the environment as it found it afterwards, so that programs started later
// (the mail program) make their own choice.
class SessionPlatformChoice {
public:
    SessionPlatformChoice();
    ~SessionPlatformChoice();
    SessionPlatformChoice(const SessionPlatformChoice&) = delete;
    SessionPlatformChoice& operator=(const SessionPlatformChoice&) = delete;

private:
    bool applied_ = false;
};
