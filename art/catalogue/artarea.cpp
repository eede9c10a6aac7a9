// The art area's behaviour in frmMain: loading a text file into it, the
// colour-scheme menu on a click, and handing the focus on.

#include "mainwindow/frmmain.h"

#include "art/artview.h"
#include "art/arttext.h"
#include "mainwindow/menus.h"
#include "platform/textbox.h"

#include <memory>
#include <utility>

void FrmMain::fillBox(const std::string& path)
{
    // The old text goes first, so two large texts are never held at once.
    artArea_->setText(nullptr);
    // The whole file is read into the buffer first, so the art area is
    // written once; a file that cannot be read leaves it empty.
    std::optional<std::string> text = readArtText(path);
    if (!text)
        return;
    artArea_->setText(std::make_shared<const std::string>(std::move(*text)));
}

void FrmMain::txtASCIIborder_Click()
{
    const ColourValue colour = artArea_->foreColor();
    menus_->mnuGold().setChecked(colour == Colours::gold);
    menus_->mnuBlack().setChecked(colour == Colours::black);
    menus_->mnuWhite().setChecked(colour == Colours::white);
    const QAction* chosen = platform_.popupMenus.popup(menus_->mnuArt(), platform_.cursor.screenPos());
    menus_->chooseScheme(chosen);
}

void FrmMain::txtASCIIborder_GotFocus()
{
    // The art area never keeps the focus, so it never shows a caret or
    // takes typing.
    text1_->setFocus(Qt::OtherFocusReason);
}
