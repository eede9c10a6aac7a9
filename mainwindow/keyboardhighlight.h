#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "art/artview.h"
#include "mainwindow/keymap.h"

class HotspotLabel;
class PopupMenus;

// One hotspot that the keyboard's highlight can rest on.
struct KeyStop {
    // The label there now; nullptr while the hotspot is not offered (the
    // music switch while the music is unavailable).
    std::function<HotspotLabel*()> label;
    // Shows the highlight as the pointer's hover does.
    std::function<void()> highlight;
};

// What the keys do besides moving among the hotspots.
struct KeyActions {
    std::function<void()> clearHighlight;
    std::function<void(ArtScroll)> scroll;
    std::function<void()> colourMenu;
    std::function<void()> copy;
    std::function<void(ArtZoomStep)> zoom;
    std::function<void()> save;
};

// The keyboard on the main window: which hotspot the keyboard's highlight is
// on, as a value kept here, and what each key does. Enter sends the
// hotspot's click, so the click's own handler answers it. The hover feedback
// shows the highlight, and the hotspot's label, which asks focusedLabel,
// reports it to screen readers as the focus; the keyboard focus itself stays
// where it is.
class KeyboardHighlight {
public:
    // stops: in the order Tab goes through them.
    KeyboardHighlight(std::vector<KeyStop> stops, KeyActions actions, PopupMenus& menus);

    // Runs the key's command; returns false for a key without one. A
    // repeat of a held key scrolls, zooms and moves again but activates
    // nothing.
    bool keyPress(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat);
    // The pointer moved over the window: the highlight is the pointer's.
    void pointerMoved();
    // A screen reader set the focus on a hotspot.
    void focusOn(const HotspotLabel* label);
    // The window closed: no key does anything any more.
    void stop();

    // The stop the highlight is on, while the keyboard has it.
    std::optional<int> at() const { return at_; }
    // The stop the next Tab goes on from; none before the first.
    std::optional<int> last() const { return last_; }
    // The label of the stop the highlight is on; nullptr while it is on none.
    HotspotLabel* focusedLabel() const;

private:
    void run(const KeyAction& action);
    bool offered(int stop) const;
    void move(int direction);
    void moveTo(int stop, HotspotLabel* before);
    void leave();
    void reportFocus(HotspotLabel* before);
    void activate();
    void drop();

    std::vector<KeyStop> stops_;
    KeyActions actions_;
    PopupMenus& menus_;
    std::optional<int> at_;
    std::optional<int> last_;
    bool stopped_ = false;
};
