// Orvelle Art Viewer: shows the Quillfen Art Pack 01 from the folder that
// holds this program.

#include <QApplication>

#include "app/application.h"
#include "art/artviewaccessible.h"
#include "music/openmptsdlengine.h"
#include "music/soundlibrary.h"
#include "orvelle/product.h"
#include "platform/accessibility.h"
#include "platform/closerequests.h"
#include "platform/pathbytes.h"
#include "platform/qtseams.h"
#include "platform/runningmark.h"
#include "platform/sessionplatform.h"

#include <memory>
#include <optional>
#include <string>

int main(int argc, char* argv[])
{
    // The layout adapts to the display's scale itself; the toolkit must not
    // scale the windows a second time.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    std::optional<SessionPlatformChoice> platformChoice(std::in_place);
    QApplication app(argc, argv);
    platformChoice.reset();
    // Before the first window: Qt keeps the first description it makes.
    installAccessibility();
    installArtViewAccessibility();
    QApplication::setApplicationName(QString::fromUtf8(productName));
    // Ties the windows to the installed menu entry, whose icon Wayland shows.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(desktopAppId));
    QApplication::setQuitOnLastWindowClosed(false);

    // The Windows installer waits while the viewer runs.
    const RunningMark runningMark;
    // Caught from here on; answered once the event loop runs.
    CloseRequests closeRequests;
    QtPlatform qtPlatform;
    const std::string appFolder = pathBytes(QCoreApplication::applicationDirPath());
    SoundLibrary sound(std::make_unique<OpenMptSdlEngine>());
    Application viewer(qtPlatform.platform(), sound, appFolder);
    QObject::connect(&closeRequests, &CloseRequests::closeRequested, [&viewer] { viewer.requestClose(); });
    // The end of the session (log-off, shut-down): the desktop asks first, and
    // ends the program soon after, so it closes now, as a close request does.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, [&viewer] { viewer.requestClose(); });
    viewer.start();
    return QApplication::exec();
}
