#pragma once

class Picture;

// The highlight pictures that light up over the function hotspots.
enum class HoverPicture { none, close, music, info, contact };

struct HoverPictures {
    Picture& close;
    Picture& music;
    Picture& info;
    Picture& contact;

    // The picture of a function hotspot; nullptr for none.
    Picture* of(HoverPicture picture) const;
};
