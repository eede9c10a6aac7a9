#include "art/artcell.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// The largest cell the art is zoomed to: 8 x the 96 dpi cell, a few lines
// in the art area on any display.
constexpr int largestCellHeight = 64;

std::vector<ArtCell> makeSizes()
{
    std::vector<ArtCell> sizes;
    for (const DrawnFontCell& drawn : drawnFontCells) {
        for (int scale = 1; drawn.height * scale <= largestCellHeight; ++scale) {
            sizes.push_back({drawn, scale});
        }
    }
    // By height; at equal heights the smaller repetition first, and only it stays.
    std::stable_sort(sizes.begin(), sizes.end(), [](const ArtCell& a, const ArtCell& b) {
        return a.size().height() != b.size().height() ? a.size().height() < b.size().height() : a.scale < b.scale;
    });
    sizes.erase(std::unique(sizes.begin(), sizes.end(),
                            [](const ArtCell& a, const ArtCell& b) { return a.size().height() == b.size().height(); }),
                sizes.end());
    return sizes;
}

} // namespace

const std::vector<ArtCell>& artCellSizes()
{
    static const std::vector<ArtCell> sizes = makeSizes();
    return sizes;
}

int sixPointPixels(TwipsPerPixel tpp)
{
    // Six points are 120 twips; 6 x 8 pixels at the design's 15 twips per pixel.
    return static_cast<int>(std::lround(120.0 / tpp.y));
}

int displayCellIndex(TwipsPerPixel tpp)
{
    const std::vector<ArtCell>& sizes = artCellSizes();
    const int pixels = sixPointPixels(tpp);
    const auto fits = std::find_if(sizes.rbegin(), sizes.rend(),
                                   [pixels](const ArtCell& cell) { return cell.size().height() <= pixels; });
    return fits == sizes.rend() ? 0 : static_cast<int>(std::distance(fits, sizes.rend())) - 1;
}

ArtCell ArtZoom::cell(TwipsPerPixel tpp) const
{
    return artCellSizes()[static_cast<std::size_t>(index(tpp))];
}

int ArtZoom::index(TwipsPerPixel tpp) const
{
    const int last = static_cast<int>(artCellSizes().size()) - 1;
    return std::clamp(displayCellIndex(tpp) + steps_, 0, last);
}

bool ArtZoom::moveTo(TwipsPerPixel tpp, int target)
{
    const int last = static_cast<int>(artCellSizes().size()) - 1;
    const int before = index(tpp);
    const int after = std::clamp(target, 0, last);
    steps_ = after - displayCellIndex(tpp);
    return after != before;
}
