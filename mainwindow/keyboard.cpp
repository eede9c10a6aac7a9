// frmMain from the keyboard: the hotspots in the order Tab goes through
// them, what the other keys do, and the keys' way into the window. Enter on
// a hotspot sends its click, which the handlers connected in frmmain.cpp
// answer as they answer the pointer.

#include "mainwindow/frmmain.h"

#include <QKeyEvent>

#include "art/artview.h"
#include "mainwindow/design.h"
#include "platform/hotspotlabel.h"

namespace {

// The function hotspots after the artists and the music switch, in Tab's
// order, with what Enter does on them.
struct FunctionStop {
    int label;
    HoverPicture picture;
    const char* enterDoes;
};

constexpr FunctionStop functionStops[] = {
    {5, HoverPicture::info, "Enter shows the pack information"},
    {9, HoverPicture::contact, "Enter writes to the pack's contact address"},
    {4, HoverPicture::close, "Enter closes the viewer"},
};

} // namespace

std::vector<KeyStop> FrmMain::keyStops()
{
    std::vector<KeyStop> stops;
    for (int hotspot = 0; hotspot < design::artistHotspotCount; ++hotspot) {
        HotspotLabel* label = &Label(design::artistHotspots[hotspot].label);
        stops.push_back({[label] { return label; },
                         [this, hotspot] { hover_.buttonOver(hotspot, true, HoverPicture::none); }});
    }
    stops.push_back({[this] { return musicSwitchShown(); }, [this] { hover_.overFunction(HoverPicture::music); }});
    for (const FunctionStop& stop : functionStops) {
        HotspotLabel* label = &Label(stop.label);
        const HoverPicture picture = stop.picture;
        stops.push_back({[label] { return label; }, [this, picture] { hover_.overFunction(picture); }});
    }
    return stops;
}

KeyActions FrmMain::keyActions()
{
    return {[this] { hover_.reset(); }, [this](ArtScroll step) { controls_.txtASCIIborder->scroll(step); },
            [this] {
                // At the art area's top-left corner, where a keyboard user looks.
                if (colourSchemes_)
                    colourSchemes_->popUpMenuAt(controls_.txtASCIIborder->mapToGlobal(QPoint(0, 0)));
            },
            [this] { artArea_.copyText(platform_.clipboard); },
            [this](ArtZoomStep step) { controls_.txtASCIIborder->zoom(step); }, [this] { artSaving_.save(); }};
}

// The switch that is showing: the one that changes the music's state.
HotspotLabel* FrmMain::musicSwitchShown()
{
    switch (music_.state()) {
    case MusicState::playing:
        return controls_.sndOff;
    case MusicState::stopped:
        return controls_.sndOn;
    case MusicState::unavailable:
        break;
    }
    return nullptr;
}

void FrmMain::connectKeyboard()
{
    for (int hotspot = 0; hotspot < design::artistHotspotCount; ++hotspot) {
        const PackArtist& artist = packArtists[hotspot];
        Label(design::artistHotspots[hotspot].label)
            .setAccessibleDescription(QStringLiteral("Enter opens %1's art")
                                          .arg(QString::fromStdString(
                                              artistShownName(artist.menuName, artist.displayName))));
    }
    for (const FunctionStop& stop : functionStops)
        Label(stop.label).setAccessibleDescription(QString::fromUtf8(stop.enterDoes));
    controls_.sndOff->setAccessibleDescription(QStringLiteral("Enter switches the music off"));
    controls_.sndOn->setAccessibleDescription(QStringLiteral("Enter switches the music on"));

    std::vector<HotspotLabel*> labels(controls_.labels.begin(), controls_.labels.end());
    labels.insert(labels.end(), {controls_.sndOn, controls_.sndOff});
    for (HotspotLabel* label : labels) {
        label->setFocusSource([this, label] { return keyboard_.focusedLabel() == label; });
        connect(label, &HotspotLabel::focusRequested, this, [this, label] { keyboard_.focusOn(label); });
    }
}

// Keys go to the keyboard's commands before Text1 or the focus chain sees
// them; the window takes none while it is hidden (before the hand-over
// from the splash window, and after closing).
bool FrmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!isVisible())
        return true;
    return keyboard_.keyPress(key->key(), key->modifiers(), key->isAutoRepeat());
}
