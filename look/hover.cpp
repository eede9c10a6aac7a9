#include "look/hover.h"

#include "platform/colour.h"
#include "platform/hotspotlabel.h"
#include "platform/linecontrol.h"
#include "platform/picture.h"

namespace {
constexpr HoverPicture allPictures[] = {HoverPicture::close, HoverPicture::music, HoverPicture::info,
                                        HoverPicture::contact};
} // namespace

Picture* HoverPictures::of(HoverPicture picture) const
{
    switch (picture) {
    case HoverPicture::close:
        return &close;
    case HoverPicture::music:
        return &music;
    case HoverPicture::info:
        return &info;
    case HoverPicture::contact:
        return &contact;
    case HoverPicture::none:
        break;
    }
    return nullptr;
}

HoverFeedback::HoverFeedback(std::array<HotspotLines, hoverHotspotCount> lines, HoverPictures pictures,
                             const HotspotLabel& sndOn, const HotspotLabel& sndOff)
    : lines_(lines), pictures_(pictures), sndOn_(sndOn), sndOff_(sndOff)
{
}

void HoverFeedback::buttonOver(int n, bool t, HoverPicture i)
{
    for (HoverPicture picture : allPictures) {
        if (i != picture)
            pictures_.of(picture)->hide();
    }
    for (int k = 0; k < hoverHotspotCount; ++k) {
        if (t)
            buttonOver(k, false, HoverPicture::none);
        else
            buttonDown_[static_cast<std::size_t>(k)] = false;
    }
    const ColourValue colour = t ? Colours::white : Colours::windowText;
    if (n >= 0 && n < hoverHotspotCount) {
        lines_[static_cast<std::size_t>(n)].upper.setBorderColor(colour);
        lines_[static_cast<std::size_t>(n)].lower.setBorderColor(colour);
    }
}

void HoverFeedback::reset(HoverPicture keep)
{
    for (int k = 0; k < hoverHotspotCount; ++k)
        buttonOver(k, false, keep);
    buttonOver(noHotspot, false, keep);
}

void HoverFeedback::overFunction(HoverPicture picture)
{
    reset(picture);
    // The music switch's picture shows only while a switch can be clicked.
    if (picture == HoverPicture::music && sndOn_.isHidden() && sndOff_.isHidden())
        return;
    pictures_.of(picture)->show();
}

void HoverFeedback::artistMouseDown(int n)
{
    lines_[static_cast<std::size_t>(n)].upper.setBorderColor(Colours::amber);
    lines_[static_cast<std::size_t>(n)].lower.setBorderColor(Colours::amber);
    buttonDown_[static_cast<std::size_t>(n)] = true;
}

void HoverFeedback::artistMouseMove(int n)
{
    if (!buttonDown_[static_cast<std::size_t>(n)])
        buttonOver(n, true, HoverPicture::none);
}

void HoverFeedback::artistMouseUp(int n)
{
    buttonOver(n, false, HoverPicture::none);
}
