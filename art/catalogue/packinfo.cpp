#include "art/catalogue/packinfo.h"

#include "art/catalogue/artarea.h"
#include "art/catalogue/email.h"

namespace {
const char* const contactAddress = "quillfen@example.org";
} // namespace

PackInfo::PackInfo(ArtArea& artArea, Shell& shell, std::string infoFile)
    : artArea_(artArea), shell_(shell), infoFile_(std::move(infoFile))
{
}

void PackInfo::Label5_Click()
{
    artArea_.fillBox(infoFile_);
}

void PackInfo::Label9_Click()
{
    launchMailTo(shell_, contactAddress);
}
