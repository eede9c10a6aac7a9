#pragma once

#include <array>
#include <string>

#include "platform/platform.h"

class ArtArea;
class ArtMenu;
class FileListBox;
class LineControl;
class QWidget;

// The five artist hotspots, left to right across the skin.
enum class ArtistHotspot { zorrid, kettro, vendrak, flannock, qvt };
constexpr int artistHotspotCount = 5;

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
class ArtistMenus {
public:
    ArtistMenus(ArtMenu& menu, FileListBox& file1, ArtArea& artArea, QWidget& window, const Platform& platform,
                std::string packFolder, std::array<ArtistMenuPlace, artistHotspotCount> places);

    void Label1_Click() { openArtist(ArtistHotspot::zorrid); }
    void Label6_Click() { openArtist(ArtistHotspot::kettro); }
    void Label7_Click() { openArtist(ArtistHotspot::vendrak); }
    void Label3_Click() { openArtist(ArtistHotspot::flannock); }
    void Label2_Click() { openArtist(ArtistHotspot::qvt); }
    void mnuArt01_Click(int index);

    void makeMenu(const std::string& n, float x, float y, const std::string& m);

    const std::string& showingArtist() const { return showingArtist_; }
    const std::string& curNfo() const { return curNfo_; }

private:
    void openArtist(ArtistHotspot hotspot);
    int listArtFiles(const std::string& n);
    void showNoArt(const std::string& n, const std::string& m);

    ArtMenu& menu_;
    FileListBox& file1_;
    ArtArea& artArea_;
    QWidget& window_;
    Platform platform_;
    std::string packFolder_;
    std::array<ArtistMenuPlace, artistHotspotCount> places_;
    std::string showingArtist_;
    std::string curNfo_;
};
