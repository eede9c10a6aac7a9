#pragma once

#include <QMenu>
#include <QString>

#include <memory>
#include <string>
#include <vector>

// One element of the art item array: the menu's item, which shows the
// caption, and the full path of its file (raw bytes).
struct ArtItem {
    QAction* action = nullptr;
    std::string tag;
};

// The art menu mnuArtist1 with its item array mnuArt01.
class ArtMenu {
public:
    ArtMenu();
    ~ArtMenu();
    ArtMenu(const ArtMenu&) = delete;
    ArtMenu& operator=(const ArtMenu&) = delete;

    QMenu& mnuArtist1() { return *mnuArtist1_; }

    // Element 0 always exists.
    int artItemCount() const { return static_cast<int>(artItems_.size()); }
    const ArtItem& mnuArt01(int index) const { return artItems_.at(static_cast<std::size_t>(index)); }
    void removeArtItemsAfterFirst();
    void ensureArtItem(int index);
    void setArtItem(int index, const QString& caption, const std::string& tag);
    // Index of the art item an action belongs to, or -1.
    int artItemIndex(const QAction* action) const;

private:
    std::unique_ptr<QMenu> mnuArtist1_;
    std::vector<ArtItem> artItems_;
};
