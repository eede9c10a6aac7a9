#include "mainwindow/menus.h"

#include "mainwindow/frmmain.h"

namespace {

QAction* addCheckableItem(QMenu& menu, const QString& caption)
{
    QAction* action = menu.addAction(caption);
    action->setCheckable(true);
    return action;
}

// The menu shows a caption literally: an "&" in a file name is not an
// access key.
QString literalMenuText(const QString& caption)
{
    QString text = caption;
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

Menus::Menus(FrmMain& frmMain)
    : frmMain_(frmMain), mnuArtist1_(std::make_unique<QMenu>(QStringLiteral("Artist1"))),
      mnuArt_(std::make_unique<QMenu>(QStringLiteral("mnuArt")))
{
    setObjectName(QStringLiteral("menus"));
    artItems_.push_back({mnuArtist1_->addAction(QStringLiteral("Art01")), QStringLiteral("Art01"), {}});
    mnuBlack_ = addCheckableItem(*mnuArt_, QStringLiteral("&Black/White"));
    mnuWhite_ = addCheckableItem(*mnuArt_, QStringLiteral("&White/Black"));
    mnuGold_ = addCheckableItem(*mnuArt_, QStringLiteral("&Gold/Black"));
}

Menus::~Menus() = default;

void Menus::removeArtItemsAfterFirst()
{
    while (artItems_.size() > 1) {
        QAction* action = artItems_.back().action;
        mnuArtist1_->removeAction(action);
        delete action;
        artItems_.pop_back();
    }
}

void Menus::ensureArtItem(int index)
{
    while (artItemCount() <= index)
        artItems_.push_back({mnuArtist1_->addAction(QString()), QString(), {}});
}

void Menus::setArtItem(int index, const QString& caption, const std::string& tag)
{
    ArtItem& item = artItems_.at(static_cast<std::size_t>(index));
    item.caption = caption;
    item.tag = tag;
    item.action->setText(literalMenuText(caption));
}

int Menus::artItemIndex(const QAction* action) const
{
    for (std::size_t i = 0; i < artItems_.size(); ++i) {
        if (artItems_[i].action == action)
            return static_cast<int>(i);
    }
    return -1;
}

void Menus::mnuArt01_Click(int index)
{
    // The choice is recorded before the file is read, so it stays recorded
    // even when the file cannot be read.
    frmMain_.setCurNfo(frmMain_.showingArtist());
    selectedN = static_cast<std::int16_t>(index);
    frmMain_.fillBox(mnuArt01(index).tag);
}
