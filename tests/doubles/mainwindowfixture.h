#pragma once

#include <QByteArray>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include "doubles/fakeplatform.h"
#include "doubles/fakesoundengine.h"
#include "mainwindow/frmmain.h"
#include "music/soundlibrary.h"

// A frmMain over fake desktop seams and a fake sound engine, reading its
// pack from a temporary folder that each test fills as it needs.
class MainWindowFixture {
public:
    explicit MainWindowFixture(TwipsPerPixel twipsPerPixel = {});
    ~MainWindowFixture();

    // Creates the window (controls placed at the display's scale); load()
    // also runs its load handler.
    FrmMain& create();
    FrmMain& load();
    FrmMain& window() { return *frmMain_; }

    std::string packFolder() const;
    std::string path(const std::string& relative) const;
    void writeFile(const std::string& relative, const QByteArray& bytes) const;
    void makeFolder(const std::string& relative) const;
    void removeFile(const std::string& relative) const;

    FakePlatform fakes;
    FakeSoundEngine* sound = nullptr; // owned by soundLibrary
    std::unique_ptr<SoundLibrary> soundLibrary;
    int splashDestroyed = 0;
    int programEnded = 0;

private:
    QTemporaryDir packDir_;
    std::unique_ptr<FrmMain> frmMain_;
};
