#include "art/catalogue/artistmenus.h"

#include <QWidget>

#include "art/catalogue/artarea.h"
#include "art/catalogue/artmenu.h"
#include "orvelle/product.h"
#include "platform/filelistbox.h"
#include "platform/linecontrol.h"
#include "platform/pathbytes.h"

namespace {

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

ArtistMenus::ArtistMenus(ArtMenu& menu, FileListBox& file1, ArtArea& artArea, QWidget& window,
                         const Platform& platform, std::string packFolder,
                         std::vector<ArtistMenuPlace> places)
    : menu_(menu), file1_(file1), artArea_(artArea), window_(window), platform_(platform),
      packFolder_(std::move(packFolder)), places_(std::move(places))
{
}

void ArtistMenus::openArtistMenu(int hotspot)
{
    // The menu opens one pixel below the hotspot's lower line, a few pixels
    // left of its start.
    const ArtistMenuPlace& place = places_.at(static_cast<std::size_t>(hotspot));
    const TwipsPerPixel tpp = platform_.display.twipsPerPixel();
    const float x = place.lowerLine->x1() - static_cast<float>(place.pixelsLeft) * tpp.x;
    const float y = place.lowerLine->y1() + tpp.y;
    makeMenu(place.menuName, x, y, place.displayName);
}

void ArtistMenus::makeMenu(const std::string& n, float x, float y, const std::string& m)
{
    showingArtist_ = n;
    menu_.removeArtItemsAfterFirst();
    if (listArtFiles(n) == 0) {
        showNoArt(n, m);
        return;
    }
    const TwipsPerPixel tpp = platform_.display.twipsPerPixel();
    const QPoint corner(toPixel(x, tpp.x), toPixel(y, tpp.y));
    const QAction* chosen = platform_.popupMenus.popup(menu_.mnuArtist1(), window_.mapToGlobal(corner));
    const int index = menu_.artItemIndex(chosen);
    if (index >= 0)
        mnuArt01_Click(index);
}

// Fills the art menu with the art files of the artist's folder; returns how
// many there are.
int ArtistMenus::listArtFiles(const std::string& n)
{
    if (!file1_.setPath(packFolder_ + '/' + lowerCase(n)))
        return 0;
    int count = 0;
    for (const std::string& name : file1_.names()) {
        if (!isArtFile(name))
            continue;
        menu_.ensureArtItem(count);
        const bool marked = count == selectedN_ && n == curNfo_;
        const QString caption = pathText(name.substr(0, name.size() - 4));
        menu_.setArtItem(count, marked ? selectionMark + caption : caption, file1_.path() + '/' + name);
        ++count;
    }
    return count;
}

void ArtistMenus::showNoArt(const std::string& n, const std::string& m)
{
    platform_.messageBox.warning(QString::fromUtf8(productName),
                                 QStringLiteral("No art found for ") + QString::fromStdString(artistShownName(n, m)) +
                                     QStringLiteral("."));
}

void ArtistMenus::mnuArt01_Click(int index)
{
    // The choice is recorded before the file is read, so it stays recorded
    // even when the file cannot be read.
    curNfo_ = showingArtist_;
    selectedN_ = static_cast<std::int16_t>(index);
    artArea_.fillBox(menu_.mnuArt01(index).tag);
}
