#include "app/application.h"

#include <QApplication>
#include <QScreen>

#include "app/frmload.h"
#include "mainwindow/frmmain.h"

Application::Application(const Platform& platform, SoundLibrary& sound, std::string appFolder)
    : platform_(platform), sound_(sound), appFolder_(std::move(appFolder))
{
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
    // Centred on the screen at the size its load handler gave it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frmLoad_->geometry();
        frame.moveCenter(screen->geometry().center());
        frmLoad_->move(frame.topLeft());
    }
    frmLoad_->show();
}

void Application::loadMainWindow()
{
    if (frmMain_)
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
