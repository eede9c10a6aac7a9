#pragma once

#include <iterator>

class Picture;

// The highlight pictures that light up over the function hotspots.
// Their numbers in the design are 1 to 4 (Image2 to Image5); 0 is none.
enum class HoverPicture { none, close, music, info, contact };
constexpr HoverPicture allHoverPictures[] = {HoverPicture::close, HoverPicture::music, HoverPicture::info,
                                             HoverPicture::contact};
constexpr int hoverPictureCount = static_cast<int>(std::size(allHoverPictures));

struct HoverPictures {
    Picture& close;
    Picture& music;
    Picture& info;
    Picture& contact;

    // The picture of a function hotspot; nullptr for none.
    Picture* of(HoverPicture picture) const;
};
