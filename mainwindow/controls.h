#pragma once

#include <array>
#include <variant>
#include <vector>

class ArtView;
class FileListBox;
class HotspotLabel;
class LineControl;
class Picture;
class TextBox;
class Timer;

// A control that has a place in twips, by its kind: each kind is rescaled
// in its own way.
using PlacedControl = std::variant<LineControl*, ArtView*, HotspotLabel*, Picture*, TextBox*, FileListBox*>;

// Every control of frmMain. Control arrays are indexed from 0; the accessors
// of FrmMain take the design's numbers (Label1 ... Label9, Line1 ... Line12,
// Image2 ... Image5, cd(1) and cd(2)).
struct FrmMainControls {
    Timer* Timer1 = nullptr;
    Timer* animate = nullptr;
    ArtView* txtASCIIborder = nullptr;
    FileListBox* File1 = nullptr;
    TextBox* Text1 = nullptr;
    std::array<LineControl*, 12> lines{};
    std::array<Picture*, 2> cd{};
    Picture* closeHighlight = nullptr; // Image2
    Picture* musicHighlight = nullptr; // Image3
    Picture* infoHighlight = nullptr;  // Image4
    Picture* contactHighlight = nullptr; // Image5
    std::array<HotspotLabel*, 9> labels{};
    HotspotLabel* sndOn = nullptr;
    HotspotLabel* sndOff = nullptr;

    // Every control above that has a place, each created at its design
    // place, which it keeps.
    std::vector<PlacedControl> placed;

    // The highlight pictures in the design's order, Image2 to Image5.
    std::array<Picture*, 4> highlights() const
    {
        return {closeHighlight, musicHighlight, infoHighlight, contactHighlight};
    }
};
