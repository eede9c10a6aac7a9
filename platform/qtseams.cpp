#include "platform/qtseams.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>

#include "platform/namesort.h"
#include "platform/pathbytes.h"
#include "platform/systemdpi.h"

#include <filesystem>
#include <system_error>

TwipsPerPixel QtDisplay::twipsPerPixel() const
{
    if (const std::optional<DotsPerInch> dpi = systemDotsPerInch())
        return {static_cast<float>(1440.0 / dpi->x), static_cast<float>(1440.0 / dpi->y)};
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return {static_cast<float>(1440.0 / screen->logicalDotsPerInchX()),
            static_cast<float>(1440.0 / screen->logicalDotsPerInchY())};
}

QPoint QtCursor::screenPos() const
{
    return QCursor::pos();
}

void QtShell::openLink(const QByteArray& link)
{
    // The result is not looked at: without a registered mail program nothing happens.
    QDesktopServices::openUrl(QUrl::fromEncoded(link, QUrl::TolerantMode));
}

void QtMessageBox::warning(const QString& title, const QString& text)
{
    QMessageBox::warning(nullptr, title, text, QMessageBox::Ok);
}

void QtBeeper::beep()
{
    QApplication::beep();
}

QAction* QtPopupMenus::popup(QMenu& menu, QPoint screenPos)
{
    return menu.exec(screenPos);
}

std::optional<std::vector<std::string>> FileSystemFolderLister::files(const std::string& folder) const
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::directory_iterator it(fileSystemPath(folder), error);
    if (error)
        return std::nullopt;
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : it) {
        std::error_code typeError;
        if (entry.is_regular_file(typeError))
            names.push_back(pathBytes(entry.path().filename()));
    }
    sortNames(names);
    return names;
}

Platform QtPlatform::platform()
{
    return {display_, cursor_, shell_, messageBox_, beeper_, popupMenus_, folders_};
}
