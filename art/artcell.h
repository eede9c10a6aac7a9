#pragma once

#include <QSize>

#include <vector>

#include "assets/font/cp437fonts.h"
#include "platform/twips.h"

// A size the art's cells can have: a drawn size of the font, each of its
// pixels repeated `scale` times across and down. Never a fractional stretch.
struct ArtCell {
    DrawnFontCell drawn;
    int scale = 1;

    QSize size() const { return {drawn.width * scale, drawn.height * scale}; }
    bool operator==(const ArtCell& other) const
    {
        return drawn.width == other.drawn.width && drawn.height == other.drawn.height && scale == other.scale;
    }
};

// Every cell size the art can be drawn at, smallest first: the drawn sizes
// and their whole multiples, one per height (for a height that two of them
// reach, the one drawn larger: 18 x 24 is the 9 x 12 font twice).
const std::vector<ArtCell>& artCellSizes();

// The cell height of the font's 6 points at the display's scale, in whole
// pixels: 8 at 96 dpi, 10 at 120, 12 at 144, 14 at 168, 16 at 192.
int sixPointPixels(TwipsPerPixel tpp);

// The display's own size: the largest cell whose height fits six points
// (the smallest cell on a display below 96 dpi). An index of artCellSizes().
int displayCellIndex(TwipsPerPixel tpp);

// The art's zoom: a number of steps along artCellSizes() from the display's
// own size, kept for the run. A scale change keeps the steps; the sizes'
// ends stop a step without a sound.
class ArtZoom {
public:
    // The cell the art is drawn at on a display of this scale.
    ArtCell cell(TwipsPerPixel tpp) const;
    int steps() const { return steps_; }

    // One size larger / smaller, or back to the display's own; false when
    // nothing changes (already at that end, or at the display's size).
    bool zoomIn(TwipsPerPixel tpp) { return moveTo(tpp, index(tpp) + 1); }
    bool zoomOut(TwipsPerPixel tpp) { return moveTo(tpp, index(tpp) - 1); }
    bool reset(TwipsPerPixel tpp) { return moveTo(tpp, displayCellIndex(tpp)); }

private:
    int index(TwipsPerPixel tpp) const;
    bool moveTo(TwipsPerPixel tpp, int index);

    int steps_ = 0;
};
