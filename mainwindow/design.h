#pragma once

#include <QPointF>

#include <iterator>

#include "art/packartists.h"
#include "orvelle/product.h"
#include "platform/colour.h"
#include "platform/twips.h"

// frmMain as it is designed: every place and size in twips at 15 twips per
// pixel, the window being 537 x 582 pixels.
namespace design {

constexpr float windowWidth = 8055;
constexpr float windowHeight = 8730;

constexpr TwipRect artArea{165, 2565, 7725, 5865};
constexpr TwipRect file1{480, 0, 615, 285};
constexpr TwipRect text1{-240, -360, 150, 285};

constexpr QPointF disc{7735, 330};
constexpr QPointF closeHighlight{6630, 315};
constexpr QPointF musicHighlight{7275, 1110};
constexpr QPointF infoHighlight{7215, 1365};
constexpr QPointF contactHighlight{7095, 1635};

constexpr TwipRect label1{1080, 1800, 1215, 495};
constexpr TwipRect label2{6240, 1800, 735, 495};
constexpr TwipRect label3{5040, 1800, 1215, 495};
constexpr TwipRect label4{6600, 315, 615, 300};
constexpr TwipRect label5{7260, 1380, 660, 255};
constexpr TwipRect label6{2400, 1815, 975, 495};
constexpr TwipRect label7{3480, 1815, 1500, 480};
constexpr TwipRect label8{7245, 1110, 660, 255};
constexpr TwipRect label9{7095, 1650, 840, 195};
constexpr TwipRect sndOn{7245, 1125, 660, 240};
constexpr TwipRect sndOff{7245, 1125, 660, 245};

struct LineDesign {
    QPointF from;
    QPointF to;
    ColourValue colour;
    int penWidth;
};

// Line1 to Line12, in that order.
constexpr LineDesign lines[12] = {
    {{1080, 1800}, {2265, 1800}, Colours::black, 1},
    {{1080, 2310}, {2265, 2310}, Colours::windowText, 1},
    {{2400, 1800}, {3300, 1800}, Colours::windowText, 1},
    {{2400, 2310}, {3300, 2310}, Colours::windowText, 1},
    {{3450, 1800}, {4970, 1800}, Colours::windowText, 1},
    {{3450, 2310}, {4970, 2310}, Colours::windowText, 1},
    {{5120, 1800}, {6160, 1800}, Colours::windowText, 1},
    {{5120, 2310}, {6160, 2310}, Colours::windowText, 1},
    {{6300, 1800}, {6965, 1800}, Colours::windowText, 1},
    {{6300, 2310}, {6965, 2310}, Colours::windowText, 1},
    {{7680, 600}, {7995, 285}, Colours::red, 2},
    {{7995, 600}, {7680, 285}, Colours::red, 2},
};

// The artist hotspots, left to right, numbered from 0: the label that takes
// the pointer (its click opens the hotspot's art menu), how far left of the
// lower line the art menu opens, and the frame lines (Line numbers) above
// and below it. Hotspot h shows the artist packArtists[h] of
// pack/artists.tsv.
struct ArtistHotspotDesign {
    int label;
    int menuPixelsLeft;
    int upperLine;
    int lowerLine;
};

constexpr ArtistHotspotDesign artistHotspots[] = {
    {1, 3, 1, 2}, {6, 3, 3, 4}, {7, 4, 5, 6}, {3, 4, 7, 8}, {2, 4, 9, 10},
};
constexpr int artistHotspotCount = static_cast<int>(std::size(artistHotspots));
static_assert(artistHotspotCount == packArtistCount, "pack/artists.tsv must list one artist per artist hotspot");

// The red cross over the disc.
constexpr int crossLines[2] = {11, 12};

// The pack's files beside the program.
constexpr const char* infoFileName = packInfoFileName;
constexpr const char* musicFileName = packMusicFileName;

constexpr int timer1Interval = 2500;
constexpr int animateInterval = 250;

} // namespace design
