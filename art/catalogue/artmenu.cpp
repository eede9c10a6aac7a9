/*
 * Keeps the art menu and an array pairing each of its actions with a file path, indexed from 0.
 * The constructor makes element 0, which is never removed; later items grow on demand through
 * ensureArtItem and are dropped again by removeArtItemsAfterFirst.
 */
#include "art/catalogue/artmenu.h"

namespace {

// The menu shows a caption literally: an "&" in a file name is not an
// access key.
QString literalMenuText(const QString& caption)
{
    QString text = caption;
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

ArtMenu::ArtMenu() : mnuArtist1_(std::make_unique<QMenu>(QStringLiteral("Artist1")))
{
    artItems_.push_back({mnuArtist1_->addAction(QStringLiteral("Art01")), {}});
}

ArtMenu::~ArtMenu() = default;

void ArtMenu::removeArtItemsAfterFirst()
{
    while (artItems_.size() > 1) {
        QAction* action = artItems_.back().action;
        mnuArtist1_->removeAction(action);
        // removeAction only detaches the action; it is freed here and its array entry popped with
        // it.
        delete action;
        artItems_.pop_back();
    }
}

void ArtMenu::ensureArtItem(int index)
{
    // Example: with one item and index 3, items 1, 2 and 3 are added with empty captions and tags.
    while (artItemCount() <= index)
        artItems_.push_back({mnuArtist1_->addAction(QString()), {}});
}

void ArtMenu::setArtItem(int index, const QString& caption, const std::string& tag)
{
    // at() throws for an index that ensureArtItem has not made.
    ArtItem& item = artItems_.at(static_cast<std::size_t>(index));
    item.tag = tag;
    item.action->setText(literalMenuText(caption));
}

int ArtMenu::artItemIndex(const QAction* action) const
{
    for (std::size_t i = 0; i < artItems_.size(); ++i) {
        if (artItems_[i].action == action)
            return static_cast<int>(i);
    }
    return -1;
}
