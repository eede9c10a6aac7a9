#pragma once

#include <QColor>
#include <QPalette>

#include <cstdint>

// Colour values as the layout stores them: 0x00BBGGRR, or 0x800000nn for the
// desktop's system colour number nn.
using ColourValue = std::uint32_t;

namespace Colours {
constexpr ColourValue black = 0x000000;
constexpr ColourValue white = 0xFFFFFF;
constexpr ColourValue gold = 0x4A95DA;
constexpr ColourValue amber = 0x2779C2;
constexpr ColourValue red = 0x0000FF;
constexpr ColourValue windowText = 0x80000008;
} // namespace Colours

// The text and background colours of a text area.
struct ColourScheme {
    ColourValue text;
    ColourValue background;
};

// The art area's three colour schemes.
namespace Schemes {
constexpr ColourScheme blackOnWhite{Colours::black, Colours::white};
constexpr ColourScheme whiteOnBlack{Colours::white, Colours::black};
constexpr ColourScheme goldOnBlack{Colours::gold, Colours::black};
} // namespace Schemes

// The colour to paint with; system colours follow the palette of the desktop.
QColor resolveColour(ColourValue value, const QPalette& palette);

// The colour value of a plain RGB colour (never a system colour).
ColourValue colourValue(const QColor& colour);
