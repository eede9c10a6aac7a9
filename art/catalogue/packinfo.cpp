// The pack's information and contact hotspots.

#include "mainwindow/frmmain.h"

#include "art/catalogue/email.h"

namespace {
const char* const contactAddress = "quillfen@example.org";
} // namespace

void FrmMain::Label5_Click()
{
    fillBox(packPath("quillfen.nfo"));
}

void FrmMain::Label9_Click()
{
    launchMailTo(platform_.shell, contactAddress);
}
