/*
 * Reads the three environment variables, sets QT_QPA_PLATFORM only when preferredQtPlatform
 * returns a list, and unsets it on destruction only if it was set here.
 */
#include "platform/sessionplatform.h"

#include <QtGlobal>

namespace {
const char* const platformVariable = "QT_QPA_PLATFORM";
} // namespace

QByteArray preferredQtPlatform(const QByteArray& chosenPlatform, const QByteArray& waylandDisplay,
                               const QByteArray& x11Display)
{
    // A chosen plugin or a missing display keeps the toolkit's choice; WAYLAND_DISPLAY and DISPLAY
    // both set with no choice give "xcb;wayland".
    if (!chosenPlatform.isEmpty() || waylandDisplay.isEmpty() || x11Display.isEmpty())
        return {};
    return QByteArrayLiteral("xcb;wayland");
}

SessionPlatformChoice::SessionPlatformChoice()
{
    const QByteArray preferred = preferredQtPlatform(qgetenv(platformVariable), qgetenv("WAYLAND_DISPLAY"),
                                                     qgetenv("DISPLAY"));
    if (preferred.isEmpty())
        return;
    applied_ = qputenv(platformVariable, preferred);
}

SessionPlatformChoice::~SessionPlatformChoice()
{
    if (applied_)
        qunsetenv(platformVariable);
}
