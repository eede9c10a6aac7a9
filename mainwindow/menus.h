#pragma once

#include <QMenu>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class FrmMain;

// One element of the art item array: what the menu shows and the full path
// of its file (raw bytes).
struct ArtItem {
    QAction* action = nullptr;
    QString caption;
    std::string tag;
};

// The window that is never shown: it owns the two pop-up menus of frmMain
// (the art menu and the colour-scheme menu) and the index of the art item
// chosen last.
class Menus final : public QObject {
    Q_OBJECT
public:
    explicit Menus(FrmMain& frmMain);
    ~Menus() override;

    QMenu& mnuArtist1() { return *mnuArtist1_; }
    QMenu& mnuArt() { return *mnuArt_; }
    QAction& mnuBlack() { return *mnuBlack_; }
    QAction& mnuWhite() { return *mnuWhite_; }
    QAction& mnuGold() { return *mnuGold_; }

    // The art item array mnuArt01: element 0 always exists.
    int artItemCount() const { return static_cast<int>(artItems_.size()); }
    const ArtItem& mnuArt01(int index) const { return artItems_.at(static_cast<std::size_t>(index)); }
    void removeArtItemsAfterFirst();
    void ensureArtItem(int index);
    void setArtItem(int index, const QString& caption, const std::string& tag);
    // Index of the art item an action belongs to, or -1.
    int artItemIndex(const QAction* action) const;

    std::int16_t selectedN = -1;

    void mnuArt01_Click(int index);
    void mnuBlack_Click();
    void mnuWhite_Click();
    void mnuGold_Click();
    // Runs the handler of a chosen colour-scheme item.
    void chooseScheme(const QAction* action);

private:
    void applyScheme(QAction& chosen);

    FrmMain& frmMain_;
    std::unique_ptr<QMenu> mnuArtist1_;
    std::unique_ptr<QMenu> mnuArt_;
    QAction* mnuBlack_ = nullptr;
    QAction* mnuWhite_ = nullptr;
    QAction* mnuGold_ = nullptr;
    std::vector<ArtItem> artItems_;
};
