#include "art/catalogue/artarea.h"

#include <QWidget>

#include "art/artview.h"
#include "art/arttext.h"
#include "art/unicodetext.h"
#include "platform/clipboard.h"
#include "platform/systemmemory.h"

#include <utility>

ArtArea::ArtArea(ArtView& txtASCIIborder, QWidget& focusTaker, const SystemMemory& memory)
    : view_(txtASCIIborder), focusTaker_(focusTaker), memory_(memory)
{
}

const std::string& ArtArea::lineBuffer() const
{
    static const std::string empty;
    return lineBuffer_ ? *lineBuffer_ : empty;
}

void ArtArea::fillBox(const std::string& path)
{
    // The text shown goes before the new one is read, so the memory it holds
    // counts as available.
    std::optional<std::uint64_t> available = memory_.available();
    if (available)
        *available += lineBuffer().size();
    if (artFileTooLarge(path, available))
        return;
    // The old text goes first, so two large texts are never held at once.
    view_.setText(nullptr);
    lineBuffer_.reset();
    shownPath_.clear();
    // The whole file is read into the buffer first, so the art area is
    // written once.
    std::optional<std::string> text = readArtText(path);
    if (!text)
        return;
    lineBuffer_ = std::make_shared<const std::string>(std::move(*text));
    view_.setText(lineBuffer_);
    shownPath_ = path;
}

void ArtArea::txtASCIIborder_GotFocus()
{
    // The art area never keeps the focus, so it never shows a caret or
    // takes typing.
    focusTaker_.setFocus(Qt::OtherFocusReason);
}

void ArtArea::copyText(Clipboard& clipboard) const
{
    if (lineBuffer().empty())
        return;
    clipboard.setText(artTextAsUnicode(lineBuffer()));
}
