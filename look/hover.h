#pragma once

#include <array>

#include "look/hoverpicture.h"

class HotspotLabel;
class LineControl;

// The frame lines above and below one artist hotspot.
struct HotspotLines {
    LineControl& upper;
    LineControl& lower;
};

constexpr int hoverHotspotCount = 5;
// buttonOver's hotspot number for "none of the artist hotspots".
constexpr int noHotspot = 5;

// Pointer feedback on the hotspots: frame lines that light up over the
// artist hotspots and highlight pictures over the function hotspots.
// buttonOver is the only code that writes this state.
class HoverFeedback {
public:
    HoverFeedback(std::array<HotspotLines, hoverHotspotCount> lines, HoverPictures pictures,
                  const HotspotLabel& sndOn, const HotspotLabel& sndOff);

    // Lights hotspot n's lines (t) or returns them to normal, and hides every
    // highlight picture but i.
    void buttonOver(int n, bool t, HoverPicture i);
    bool buttonDown(int n) const { return buttonDown_.at(static_cast<std::size_t>(n)); }

    // The pointer left every hotspot: all back to normal but picture keep.
    void reset(HoverPicture keep = HoverPicture::none);
    // The pointer is over a function hotspot.
    void overFunction(HoverPicture picture);
    // Pointer events on artist hotspot n.
    void artistMouseDown(int n);
    void artistMouseMove(int n);
    void artistMouseUp(int n);

private:
    std::array<HotspotLines, hoverHotspotCount> lines_;
    HoverPictures pictures_;
    const HotspotLabel& sndOn_;
    const HotspotLabel& sndOff_;
    std::array<bool, hoverHotspotCount> buttonDown_{};
};
