// The art area's behaviour in frmMain: loading a text file into it, the
// colour-scheme menu on a click, and handing the focus on.

#include "mainwindow/frmmain.h"

#include "art/artview.h"
#include "art/arttext.h"
#include "mainwindow/menus.h"
#include "platform/textbox.h"

void FrmMain::fillBox(const std::string& path)
{
    artArea_->setText({});
    lineBuffer_->setText({});
    // The whole file is read into the buffer first, so the art area is
    // written once; a file that cannot be read leaves it empty.
    const std::optional<QByteArray> text = readArtText(path);
    if (!text)
        return;
    lineBuffer_->setText(*text);
    artArea_->setText(lineBuffer_->text());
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
