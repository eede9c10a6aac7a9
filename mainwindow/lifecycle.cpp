// frmMain's life: the load handler, the hand-over from the splash window,
// and closing.

#include "mainwindow/frmmain.h"

#include "mainwindow/design.h"
#include "platform/timer.h"

void FrmMain::Form_Load()
{
    scaleChange_.layOut();
    ensureMenus();
    artistMenus_->clearSelection();
    readyToShow_ = false;
    controls_.Timer1->setEnabled(true);
    colourSchemes_->mnuGold_Click();
    disc_.restart();

    music_.startAtLoad();

    // Without the information file, fillBox leaves the art area empty, as it
    // does for any file it cannot read.
    artArea_.fillBox(packPath(design::infoFileName));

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

void FrmMain::Label4_Click()
{
    close();
}

void FrmMain::Form_Unload()
{
    // None of these steps can fail (destructors and FSOUND_Close do not
    // throw), so the program ends in any case.
    keyboard_.stop();
    colourSchemes_.reset();
    artistMenus_.reset();
    menus_.reset();
    music_.closeSound();
    if (host_.endProgram)
        host_.endProgram();
}
