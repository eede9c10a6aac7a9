#pragma once

// The real implementations of the platform seams, over Qt.

#include <QPointer>
#include <QWidget>

#include "platform/platform.h"
#include "platform/systemdpi.h"

// The scale of the screen that shows the watched window (the primary screen
// before one is watched), or the operating system's own setting where it has
// one (systemdpi.h), or, once the system has reported a scale for the
// watched window (dpimessages.h), that one.
class QtDisplay final : public DisplayScale {
public:
    TwipsPerPixel twipsPerPixel() const override;
    void watch(QWidget& window, std::function<void()> changed) override;

private:
    QPointer<QWidget> window_;
    std::optional<DotsPerInch> reported_;
};

class QtCursor final : public Cursor {
public:
    QPoint screenPos() const override;
};

class QtShell final : public Shell {
public:
    void openLink(const QByteArray& link) override;
};

class QtMessageBox final : public MessageBox {
public:
    void warning(const QString& title, const QString& text) override;
};

class QtBeeper final : public Beeper {
public:
    void beep() override;
};

class QtClipboard final : public Clipboard {
public:
    void setText(const QString& text) override;
};

class QtPopupMenus final : public PopupMenus {
public:
    QAction* popup(QMenu& menu, QPoint screenPos) override;
};

// The window system's part is in windowsystem.cpp.
class QtWindowSystem final : public WindowSystem {
public:
    bool windowsPlaceThemselves() const override;
    bool startSystemMove(QWidget& window) override;
};

// Owns one of each and hands them out as a Platform.
class QtPlatform {
public:
    Platform platform();

private:
    QtDisplay display_;
    QtCursor cursor_;
    QtShell shell_;
    QtMessageBox messageBox_;
    QtBeeper beeper_;
    QtPopupMenus popupMenus_;
    QtWindowSystem windows_;
    QtClipboard clipboard_;
    SystemMemory memory_;
    DesktopSaveDialog saveDialog_;
};
