#pragma once

#include <QPointer>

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

    FrmLoad* frmLoad() const { return frmLoad_; }
    FrmMain* frmMain() const { return frmMain_.get(); }

private:
    void loadMainWindow();
    void destroySplash();

    Platform platform_;
    SoundLibrary& sound_;
    std::string appFolder_;
    QPointer<FrmLoad> frmLoad_;
    std::unique_ptr<FrmMain> frmMain_;
};
