#pragma once

#include <cstdint>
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

    // The click on an artist hotspot's label (Label1_Click, Label6_Click,
    // Label7_Click, Label3_Click and Label2_Click, hotspots 0 to 4): opens
    // the artist's menu below the hotspot.
    void openArtistMenu(int hotspot);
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
