/*
 * Handles two hotspots: one shows the pack's information file in the art area, the other opens a
 * mail to the fixed contact address through the desktop shell.
 */
#include "art/catalogue/packinfo.h"

#include <QByteArray>

#include "art/catalogue/artarea.h"
#include "platform/shell.h"

namespace {

const char* const contactAddress = "quillfen@example.org";

// Hands "mailto:" plus the address, unchanged, to the desktop's mail program.
void launchMailTo(Shell& shell, const std::string& address)
{
    shell.openLink(QByteArray("mailto:") + QByteArray::fromStdString(address));
}

} // namespace

PackInfo::PackInfo(ArtArea& artArea, Shell& shell, std::string infoFile)
    : artArea_(artArea), shell_(shell), infoFile_(std::move(infoFile))
{
}

void PackInfo::Label5_Click()
{
    // A file too large for memory leaves the art shown; an unreadable one clears the area.
    artArea_.fillBox(infoFile_);
}

void PackInfo::Label9_Click()
{
    launchMailTo(shell_, contactAddress);
}
