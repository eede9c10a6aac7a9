#include "app/application.h"

#include <QApplication>
#include <QScreen>
#include <QThread>

#include "app/frmload.h"
#include "mainwindow/frmmain.h"

namespace {

constexpr int closeRetryMs = 10;

// Closes every open pop-up menu, then every modal box; each ends the event
// loop that its opener waits in.
void closePopupsAndModalBoxes()
{
    for (QWidget *popup = nullptr, *last = nullptr; (popup = QApplication::activePopupWidget()) && popup != last;
         last = popup)
        popup->close();
    for (QWidget *modal = nullptr, *last = nullptr; (modal = QApplication::activeModalWidget()) && modal != last;
         last = modal)
        modal->close();
}

} // namespace

Application::Application(const Platform& platform, SoundLibrary& sound, std::string appFolder)
    : platform_(platform), sound_(sound), appFolder_(std::move(appFolder))
{
    closeRetry_.setSingleShot(true);
    closeRetry_.setInterval(closeRetryMs);
    QObject::connect(&closeRetry_, &QTimer::timeout, [this] { closeOnceUnnested(); });
}

Application::~Application()
{
    delete frmLoad_.data();
}

void Application::start()
{
    if (!frmLoad_) {
        frmLoad_ = new FrmLoad([this] { loadMainWindow(); });
        frmLoad_->Form_Load();
    }
    // Centred on the screen at the size its load handler gave it, where the
    // desktop lets a window place itself.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && platform_.windows.windowsPlaceThemselves()) {
        QRect frame = frmLoad_->geometry();
        frame.moveCenter(screen->geometry().center());
        frmLoad_->move(frame.topLeft());
    }
    frmLoad_->show();
}

void Application::loadMainWindow()
{
    if (frmMain_ || closing_)
        return;
    FrmMainHost host{appFolder_, [this] { destroySplash(); }, [] { QCoreApplication::exit(0); }};
    frmMain_ = std::make_unique<FrmMain>(platform_, sound_, std::move(host));
    frmMain_->Form_Load();
}

void Application::destroySplash()
{
    if (frmLoad_)
        frmLoad_->unload();
}

void Application::requestClose()
{
    if (closing_)
        return;
    closing_ = true;
    closeOnceUnnested();
}

void Application::closeOnceUnnested()
{
    closePopupsAndModalBoxes();
    // The handler that opened a menu or box resumes when its loop returns; the
    // window's unload must not pull its objects away beneath it.
    if (QThread::currentThread()->loopLevel() > 1) {
        closeRetry_.start();
        return;
    }
    if (frmMain_) {
        frmMain_->close();
        return;
    }
    destroySplash();
    QCoreApplication::exit(0);
}
