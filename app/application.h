#pragma once

#include <QPointer>
#include <QTimer>

#include "app/frmload.h"

#include <memory>
#include <string>

#include "platform/platform.h"

class FrmLoad;
class FrmMain;
class SoundLibrary;

// The program's windows and how they meet: the start-up procedure shows the
// splash window, whose first timer tick loads the main window; the main
// window's hand-over removes the splash window.
class Application {
public:
    Application(const Platform& platform, SoundLibrary& sound, std::string appFolder);
    ~Application();

    // The start-up procedure: create the splash window if needed and show it.
    void start();

    // A request from outside the windows to end the program (SIGTERM, SIGINT,
    // SIGHUP): it closes the main window as the desktop would, so its unload
    // handler ends the program; during the splash the program ends at once.
    // Open pop-up menus and message boxes are closed first.
    void requestClose();

    FrmLoad* frmLoad() const { return frmLoad_; }
    FrmMain* frmMain() const { return frmMain_.get(); }

private:
    void loadMainWindow();
    void destroySplash();
    void closeOnceUnnested();

    Platform platform_;
    SoundLibrary& sound_;
    std::string appFolder_;
    QPointer<FrmLoad> frmLoad_;
    std::unique_ptr<FrmMain> frmMain_;
    bool closing_ = false;
    // Looks again while a closed menu's or box's event loop is unwinding.
    QTimer closeRetry_;
};
