#include "art/catalogue/artarea.h"

#include <QWidget>

#include "art/artview.h"
#include "art/arttext.h"

ArtArea::ArtArea(ArtView& txtASCIIborder, QWidget& focusTaker) : view_(txtASCIIborder), focusTaker_(focusTaker) {}

void ArtArea::fillBox(const std::string& path)
{
    view_.setText({});
    lineBuffer_.clear();
    // The whole file is read into the buffer first, so the art area is
    // written once.
    std::optional<QByteArray> text = readArtText(path);
    if (!text)
        return;
    lineBuffer_ = std::move(*text);
    view_.setText(lineBuffer_);
}

void ArtArea::txtASCIIborder_GotFocus()
{
    // The art area never keeps the focus, so it never shows a caret or
    // takes typing.
    focusTaker_.setFocus(Qt::OtherFocusReason);
}
