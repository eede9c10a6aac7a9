// Moving the frameless window by dragging its body with any mouse button.

#include "mainwindow/frmmain.h"

#include "platform/windowsystem.h"

void FrmMain::Form_MouseDown(QPointF twips)
{
    dragging_ = true;
    grabX_ = static_cast<float>(twips.x());
    grabY_ = static_cast<float>(twips.y());
    // Where the window system places windows itself, it also moves them.
    if (handDragToCompositor(*this))
        dragging_ = false;
}

void FrmMain::Form_MouseUp()
{
    dragging_ = false;
}

void FrmMain::Form_MouseMove()
{
    hoverReset(0);
    if (!dragging_)
        return;
    // The pointer's screen position, not the event's: the window moves under
    // the event's coordinates while it is dragged.
    const QPoint pointer = platform_.cursor.screenPos();
    const TwipsPerPixel tpp = twipsPerPixel();
    setWindowTop(static_cast<float>(pointer.y()) * tpp.y - grabY_);
    setWindowLeft(static_cast<float>(pointer.x()) * tpp.x - grabX_);
}
