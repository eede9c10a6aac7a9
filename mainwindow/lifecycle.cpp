// frmMain's life: the load handler, the hand-over from the splash window,
// and closing.

#include "mainwindow/frmmain.h"

#include "mainwindow/design.h"
#include "platform/regularfile.h"
#include "platform/timer.h"

namespace {
constexpr float designTwipsPerPixel = 15;
} // namespace

void FrmMain::Form_Load()
{
    if (platform_.display.twipsPerPixel().x != designTwipsPerPixel)
        scale_.resizeItAll();
    ensureMenus();
    menus_->art().selectedN = -1;
    readyToShow_ = false;
    controls_.Timer1->setEnabled(true);
    menus_->schemes().mnuGold().setChecked(true);
    disc_.restart();

    music_.startAtLoad();

    const std::string infoFile = packPath(design::infoFileName);
    if (fileExists(infoFile))
        artArea_.fillBox(infoFile);

    if (readyToShow_)
        handOver();
    readyToShow_ = true;
}

void FrmMain::Timer1_Timer()
{
    controls_.Timer1->setEnabled(false);
    if (readyToShow_)
        handOver();
    readyToShow_ = true;
}

void FrmMain::handOver()
{
    if (host_.destroySplash)
        host_.destroySplash();
    show();
}

bool FrmMain::fileExists(const std::string& path)
{
    return isReadableRegularFile(path);
}

void FrmMain::Label4_Click()
{
    close();
}

void FrmMain::Form_Unload()
{
    // Each step runs whatever the one before did; the program ends in any case.
    try {
        colourSchemes_.reset();
        artistMenus_.reset();
        menus_.reset();
    } catch (...) {
    }
    try {
        music_.closeSound();
    } catch (...) {
    }
    if (host_.endProgram)
        host_.endProgram();
}
