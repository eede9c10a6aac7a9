// frmMain's life: the load handler, the hand-over from the splash window,
// and closing.

#include "mainwindow/frmmain.h"

#include "art/artview.h"
#include "mainwindow/menus.h"
#include "platform/regularfile.h"
#include "platform/timer.h"

namespace {
constexpr float designTwipsPerPixel = 15;
const char* const infoFileName = "quillfen.nfo";
} // namespace

void FrmMain::Form_Load()
{
    if (twipsPerPixel().x != designTwipsPerPixel)
        resizeItAll();
    ensureMenus();
    menus_->selectedN = -1;
    readyToShow_ = false;
    timer1_->setEnabled(true);
    menus_->mnuGold().setChecked(true);
    cdFrame_ = 1;

    // Element 1 of the art area: a hidden copy of element 0 that buffers
    // the text while a file is read.
    lineBuffer_ = new ArtView(this, platform_.display, artArea_->twips().rect());
    lineBuffer_->setForeColor(artArea_->foreColor());
    lineBuffer_->setBackColor(artArea_->backColor());
    lineBuffer_->hide();

    startMusicAtLoad();

    const std::string infoFile = packPath(infoFileName);
    if (fileExists(infoFile))
        fillBox(infoFile);

    if (readyToShow_)
        handOver();
    readyToShow_ = true;
}

void FrmMain::Timer1_Timer()
{
    timer1_->setEnabled(false);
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

void FrmMain::ensureMenus()
{
    if (!menus_)
        menus_ = std::make_unique<Menus>(*this);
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
        menus_.reset();
    } catch (...) {
    }
    try {
        sound_.FSOUND_Close();
    } catch (...) {
    }
    if (host_.endProgram)
        host_.endProgram();
}
