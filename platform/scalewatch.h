#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

#include "platform/systemdpi.h"

class QScreen;
class WindowDpiMessages;

// Watches the events through which the toolkit reports that the scale of a
// window's screen may have changed: a screen's logical dots per inch (on X11
// the desktop's Xft/DPI setting), the window moving to another screen, a
// screen coming or going; on Windows also the system's own messages
// (dpimessages.h), whose new scale goes to reported first. Each one runs the
// change function. It is a child of the window and ends with it.
class ScreenScaleWatch final : public QObject {
    Q_OBJECT
public:
    ScreenScaleWatch(QWidget& window, std::function<void()> changed, std::function<void(DotsPerInch)> reported);
    ~ScreenScaleWatch() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchScreen(QScreen* screen);
    void changeLater();
    void refreshFonts();

    QPointer<QWidget> window_;
    std::function<void()> changed_;
    std::unique_ptr<WindowDpiMessages> messages_;
    bool refreshing_ = false;
};
