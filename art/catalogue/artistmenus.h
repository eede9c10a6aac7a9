#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "platform/platform.h"

class ArtArea;
class ArtMenu;
class FileListBox;
class LineControl;
class QWidget;

// The name an artist is shown by: the display name m, or n when m is empty.
inline std::string artistShownName(const std::string& n, const std::string& m)
{
    return m.empty() ? n : m;
}

// The artist hotspots' labels (Label1 ... Label9), hotspot 0 to 4 from left
// to right: which label opens which artist's menu. The design's table of the
// artist hotspots is checked against it when it is compiled.
inline constexpr int artistLabels[] = {1, 6, 7, 3, 2};

// The artist hotspot that a label opens; a compile error for a label that
// is not an artist hotspot's.
consteval int artistHotspotOfLabel(int label)
{
    for (int hotspot = 0; hotspot < static_cast<int>(std::size(artistLabels)); ++hotspot) {
        if (artistLabels[hotspot] == label)
            return hotspot;
    }
    throw "not an artist hotspot's label";
}

// What the art menu needs to know of one artist hotspot.
struct ArtistMenuPlace {
    std::string menuName;    // the artist's folder, in any letter case
    std::string displayName; // shown in the message instead of menuName when not empty
    int pixelsLeft;          // the menu opens this far left of the lower line's start
    const LineControl* lowerLine;
};

// The artist hotspots' pop-up menus: listing an artist's folder into the
// art menu, marking the item chosen last, and showing the chosen file.
// It owns the record of the last choice (curNfo, selectedN) and of the artist
// whose menu was opened last (showingArtist).
class ArtistMenus {
public:
    // places: one per artist hotspot, numbered from 0, left to right.
    ArtistMenus(ArtMenu& menu, FileListBox& file1, ArtArea& artArea, QWidget& window, const Platform& platform,
                std::string packFolder, std::vector<ArtistMenuPlace> places);

    // The clicks on the artist hotspots' labels: each opens its artist's menu
    // below the hotspot.
    void Label1_Click() { openArtistMenu(artistHotspotOfLabel(1)); }
    void Label6_Click() { openArtistMenu(artistHotspotOfLabel(6)); }
    void Label7_Click() { openArtistMenu(artistHotspotOfLabel(7)); }
    void Label3_Click() { openArtistMenu(artistHotspotOfLabel(3)); }
    void Label2_Click() { openArtistMenu(artistHotspotOfLabel(2)); }
    // The click handler of an artist hotspot's label; null for any other label.
    using Click = void (ArtistMenus::*)();
    static constexpr Click labelClick(int label)
    {
        switch (label) {
        case 1: return &ArtistMenus::Label1_Click;
        case 6: return &ArtistMenus::Label6_Click;
        case 7: return &ArtistMenus::Label7_Click;
        case 3: return &ArtistMenus::Label3_Click;
        case 2: return &ArtistMenus::Label2_Click;
        default: return nullptr;
        }
    }
    void mnuArt01_Click(int index);

    // Opens the art menu of the artist whose menu name is n (its folder in
    // the pack) with its top-left corner at (x, y): twips from the window's
    // top-left corner. m is the name the "no art" message shows instead of
    // n when not empty.
    void makeMenu(const std::string& n, float x, float y, const std::string& m);
    // No art item counts as chosen: the load handler's start state.
    void clearSelection() { selectedN_ = -1; }

    const std::string& showingArtist() const { return showingArtist_; }
    // The artist and the index of the art item chosen last; -1 for none.
    const std::string& curNfo() const { return curNfo_; }
    std::int16_t selectedN() const { return selectedN_; }

private:
    void openArtistMenu(int hotspot);
    int listArtFiles(const std::string& n);
    void showNoArt(const std::string& n, const std::string& m);

    ArtMenu& menu_;
    FileListBox& file1_;
    ArtArea& artArea_;
    QWidget& window_;
    Platform platform_;
    std::string packFolder_;
    std::vector<ArtistMenuPlace> places_;
    std::string showingArtist_;
    std::string curNfo_;
    std::int16_t selectedN_ = -1;
};
