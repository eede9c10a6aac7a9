#pragma once

#include <array>
#include <functional>
#include <vector>

#include "look/hoverpicture.h"

class LineControl;

// The frame lines above and below one artist hotspot.
struct HotspotLines {
    LineControl& upper;
    LineControl& lower;
};

// How an artist hotspot's frame lines look.
enum class LineLook { normal, hover, pressed };

// Pointer feedback on the hotspots: frame lines that light up over the
// artist hotspots and highlight pictures over the function hotspots.
//
// The highlight state is a value kept here: each artist hotspot's line look,
// its pressed flag (buttonDown) and which pictures are up. The handlers below
// change the value; show() alone writes it to the lines and pictures.
class HoverFeedback {
public:
    // lines: one pair per artist hotspot, numbered from 0, left to right.
    // musicSwitchShown tells whether a music switch (sndOn or sndOff) is up.
    HoverFeedback(std::vector<HotspotLines> lines, HoverPictures pictures, std::function<bool()> musicSwitchShown);

    // The design's buttonOver(n, t, i): lights hotspot n's lines when t is
    // on, or returns them to normal, and hides every picture but i. Every
    // call clears all pressed flags; an "on" call first returns every hotspot
    // to normal and hides all pictures. A number that names no hotspot
    // changes no line.
    void buttonOver(int hotspot, bool highlighted, HoverPicture sparedPicture);

    bool buttonDown(int hotspot) const { return buttonDown_.at(static_cast<std::size_t>(hotspot)); }
    LineLook lineLook(int hotspot) const { return lineLooks_.at(static_cast<std::size_t>(hotspot)); }
    bool pictureShown(HoverPicture picture) const;

    // The pointer left every hotspot: all back to normal but picture keep.
    void reset(HoverPicture keep = HoverPicture::none);
    // The pointer is over a function hotspot.
    void overFunction(HoverPicture picture);
    // Pointer events on artist hotspot number hotspot.
    void artistMouseDown(int hotspot);
    void artistMouseMove(int hotspot);
    void artistMouseUp(int hotspot);
    // A click on the close highlight (Image2) hides it.
    void Image2_Click();

private:
    void markOver(int hotspot, bool highlighted, HoverPicture sparedPicture);
    void show();

    std::vector<HotspotLines> lines_;
    HoverPictures pictures_;
    std::function<bool()> musicSwitchShown_;

    std::vector<LineLook> lineLooks_;
    std::vector<bool> buttonDown_;
    std::array<bool, hoverPictureCount> pictureShown_{};
};
