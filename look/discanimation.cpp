// The disc beside the close button turns while the music plays: its two
// frames take turns on top, and the red cross stays above both.

#include "mainwindow/frmmain.h"

#include "platform/linecontrol.h"
#include "platform/picture.h"

void FrmMain::animate_Timer()
{
    cd(cdFrame_).raise();
    line(11).raise();
    line(12).raise();
    cdFrame_ = cdFrame_ == 1 ? 2 : 1;
}
