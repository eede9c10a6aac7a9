// The five artist hotspots and the art menu they pop up.

#include "mainwindow/frmmain.h"

#include <QFile>

#include "mainwindow/menus.h"
#include "platform/filelistbox.h"
#include "platform/linecontrol.h"

namespace {

// One artist hotspot: its folder name, the name the no-art message shows (empty means the folder
// name), and how many pixels left of the lower line the menu opens.
struct ArtistHotspot {
    const char* folderName;
    const char* displayName;
    int pixelsLeft;
};

// By hotspot number, left to right across the skin.
constexpr ArtistHotspot artistHotspots[5] = {
    {"zorrid", "Zorrid-", 3}, {"Kettro", "", 3}, {"vEnDrak", "", 4}, {"Flannock", "", 4}, {"qvt", "", 4},
};

// Compares bytes exactly, so letter case counts; a name shorter than the suffix never matches.
bool endsWith(const std::string& name, const char* suffix)
{
    const std::string s(suffix);
    return name.size() >= s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0;
}

bool isArtFile(const std::string& name)
{
    // Exactly these lower-case extensions: .NFO or .Asc do not qualify.
    return endsWith(name, ".nfo") || endsWith(name, ".asc");
}

// Only ASCII A to Z are lowered; every other byte stays as it is.
std::string lowerCase(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

const QString selectionMark = QStringLiteral("\u00BB ");

} // namespace

void FrmMain::Label1_Click()
{
    openArtistMenu(0);
}

void FrmMain::Label6_Click()
{
    openArtistMenu(1);
}

void FrmMain::Label7_Click()
{
    openArtistMenu(2);
}

void FrmMain::Label3_Click()
{
    openArtistMenu(3);
}

void FrmMain::Label2_Click()
{
    openArtistMenu(4);
}

// hotspot indexes artistHotspots unchecked, so it must be 0 to 4. Example: hotspot 2 at 15 twips
// per pixel puts x 60 twips (4 pixels) left of the lower line's start and y 15 twips below it.
void FrmMain::openArtistMenu(int hotspot)
{
    // The menu opens one pixel below the hotspot's lower line, a few pixels
    // left of its start.
    const ArtistHotspot& artist = artistHotspots[hotspot];
    const LineControl& lower = lowerLine(hotspot);
    const TwipsPerPixel tpp = twipsPerPixel();
    const float x = lower.x1() - static_cast<float>(artist.pixelsLeft) * tpp.x;
    const float y = lower.y1() + tpp.y;
    makeMenu(artist.folderName, x, y, artist.displayName);
}

void FrmMain::makeMenu(const std::string& n, float x, float y, const std::string& m)
{
    showingArtist_ = n;
    // Items left from the previous artist go first; element 0 stays and is reused as the first
    // item.
    menus_->removeArtItemsAfterFirst();
    const std::string folder = packPath(lowerCase(n));
    const auto noArt = [&] {
        const std::string name = m.empty() ? n : m;
        platform_.messageBox.warning(QStringLiteral("Orvelle Art Viewer"),
                                     QStringLiteral("No art found for ") + QString::fromStdString(name) +
                                         QStringLiteral("."));
    };
    // A folder that cannot be listed is reported just as one with no art files.
    if (!file1_->setPath(folder)) {
        noArt();
        return;
    }

    int count = 0;
    for (const std::string& name : file1_->names()) {
        if (!isArtFile(name))
            continue;
        menus_->ensureArtItem(count);
        // The mark goes only to the item at selectedN, and only when this artist is the one chosen
        // from last.
        const bool marked = count == menus_->selectedN && n == curNfo_;
        // isArtFile guarantees the four-byte extension that is cut off; decodeName turns the
        // name's bytes into text as the file system encodes them.
        const QString caption = QFile::decodeName(QByteArray::fromStdString(name.substr(0, name.size() - 4)));
        menus_->setArtItem(count, marked ? selectionMark + caption : caption, file1_->path() + '/' + name);
        ++count;
    }
    if (count == 0) {
        noArt();
        return;
    }

    const TwipsPerPixel tpp = twipsPerPixel();
    const QPoint corner(toPixel(x, tpp.x), toPixel(y, tpp.y));
    QAction* chosen = platform_.popupMenus.popup(menus_->mnuArtist1(), mapToGlobal(corner));
    // A dismissed menu or an action that is not an art item gives -1, and nothing is shown.
    const int index = menus_->artItemIndex(chosen);
    if (index >= 0)
        menus_->mnuArt01_Click(index);
}
