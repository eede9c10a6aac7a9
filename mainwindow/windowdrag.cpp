#include "mainwindow/windowdrag.h"

WindowDrag::WindowDrag(QWidget& window, WindowTwips& twips, const Cursor& cursor, const DisplayScale& display,
                       WindowSystem& windows)
    : window_(window), twips_(twips), cursor_(cursor), display_(display), windows_(windows)
{
}

void WindowDrag::grab(QPointF twips)
{
    dragging_ = true;
    grabX_ = static_cast<float>(twips.x());
    grabY_ = static_cast<float>(twips.y());
    // Where the compositor alone places windows, it also moves them.
    if (!windows_.windowsPlaceThemselves() && windows_.startSystemMove(window_))
        dragging_ = false;
}

void WindowDrag::follow()
{
    if (!dragging_)
        return;
    // The pointer's screen position, not the event's: the window moves under
    // the event's coordinates while it is dragged.
    const QPoint pointer = cursor_.screenPos();
    const TwipsPerPixel tpp = display_.twipsPerPixel();
    twips_.setTop(static_cast<float>(pointer.y()) * tpp.y - grabY_);
    twips_.setLeft(static_cast<float>(pointer.x()) * tpp.x - grabX_);
}

void WindowDrag::rescale(TwipsPerPixel from, TwipsPerPixel to)
{
    grabX_ = grabX_ / from.x * to.x;
    grabY_ = grabY_ / from.y * to.y;
}
