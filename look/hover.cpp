/*
 * The highlight state is plain data, and show() writes it out in full. Each public handler changes
 * the state, either through markOver or directly, and then calls show(). markOver does the core
 * work: it hides the pictures not spared, then either resets every hotspot (when highlighted) or
 * clears the pressed flags, and finally sets the one hotspot's look.
 */
#include "look/hover.h"

#include "platform/colour.h"
#include "platform/linecontrol.h"
#include "platform/picture.h"

namespace {

std::size_t pictureIndex(HoverPicture picture)
{
    // Maps close..contact (1..4) to slots 0..3 of pictureShown_; callers never pass none.
    return static_cast<std::size_t>(picture) - 1;
}

// Pressed gives amber, hover gives white, and normal or any other value gives windowText.
ColourValue colourOf(LineLook look)
{
    switch (look) {
    case LineLook::hover:
        return Colours::white;
    case LineLook::pressed:
        return Colours::amber;
    case LineLook::normal:
        break;
    }
    return Colours::windowText;
}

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

HoverFeedback::HoverFeedback(std::vector<HotspotLines> lines, HoverPictures pictures,
                             std::function<bool()> musicSwitchShown)
    : lines_(std::move(lines)), pictures_(pictures), musicSwitchShown_(std::move(musicSwitchShown)),
      lineLooks_(lines_.size(), LineLook::normal), buttonDown_(lines_.size(), false)
{
}

bool HoverFeedback::pictureShown(HoverPicture picture) const
{
    return picture != HoverPicture::none && pictureShown_[pictureIndex(picture)];
}

void HoverFeedback::buttonOver(int hotspot, bool highlighted, HoverPicture sparedPicture)
{
    markOver(hotspot, highlighted, sparedPicture);
    show();
}

void HoverFeedback::markOver(int hotspot, bool highlighted, HoverPicture sparedPicture)
{
    for (HoverPicture picture : allHoverPictures) {
        if (picture != sparedPicture)
            pictureShown_[pictureIndex(picture)] = false;
    }
    for (std::size_t k = 0; k < lines_.size(); ++k) {
        // Example: markOver(2, true, none) first runs markOver(k, false, none) for each k. That
        // sets every look to normal, clears every pressed flag and hides all pictures, and then
        // look 2 becomes hover.
        if (highlighted)
            markOver(static_cast<int>(k), false, HoverPicture::none);
        else
            buttonDown_[k] = false;
    }
    if (hotspot >= 0 && static_cast<std::size_t>(hotspot) < lines_.size())
        lineLooks_[static_cast<std::size_t>(hotspot)] = highlighted ? LineLook::hover : LineLook::normal;
}

// Writes the whole state, compared with nothing: what the widgets show is
// always the value.
void HoverFeedback::show()
{
    for (std::size_t k = 0; k < lines_.size(); ++k) {
        const ColourValue colour = colourOf(lineLooks_[k]);
        lines_[k].upper.setBorderColor(colour);
        lines_[k].lower.setBorderColor(colour);
    }
    for (HoverPicture picture : allHoverPictures)
        pictures_.of(picture)->setVisible(pictureShown_[pictureIndex(picture)]);
}

void HoverFeedback::reset(HoverPicture keep)
{
    for (std::size_t k = 0; k < lines_.size(); ++k)
        markOver(static_cast<int>(k), false, keep);
    show();
}

void HoverFeedback::overFunction(HoverPicture picture)
{
    // Sparing picture keeps its shown flag as it was, so music stays as before when its switch is
    // hidden.
    for (std::size_t k = 0; k < lines_.size(); ++k)
        markOver(static_cast<int>(k), false, picture);
    // The music switch's picture shows only while a switch can be clicked.
    const bool shows = picture == HoverPicture::music ? musicSwitchShown_() : picture != HoverPicture::none;
    // False for none, so pictureIndex never receives none here.
    if (shows)
        pictureShown_[pictureIndex(picture)] = true;
    show();
}

void HoverFeedback::artistMouseDown(int hotspot)
{
    // at() throws std::out_of_range for a number that names no hotspot, unlike buttonOver, which
    // ignores it.
    lineLooks_.at(static_cast<std::size_t>(hotspot)) = LineLook::pressed;
    buttonDown_.at(static_cast<std::size_t>(hotspot)) = true;
    show();
}

void HoverFeedback::artistMouseMove(int hotspot)
{
    // While the button is held, moves keep the pressed look.
    if (!buttonDown(hotspot))
        buttonOver(hotspot, true, HoverPicture::none);
}

void HoverFeedback::artistMouseUp(int hotspot)
{
    // Returns this hotspot to normal and clears every pressed flag.
    buttonOver(hotspot, false, HoverPicture::none);
}

void HoverFeedback::Image2_Click()
{
    pictureShown_[pictureIndex(HoverPicture::close)] = false;
    show();
}
