#include "platform/pointercontrol.h"

#include <QMouseEvent>

PointerControl::PointerControl(QWidget* parent, const DisplayScale& display, TwipRect rect)
    : QWidget(parent), twips_(*this, display, rect)
{
    setMouseTracking(true);
}

void PointerControl::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseDown(toTwips(event->position(), twips_.twipsPerPixel()));
}

void PointerControl::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseMove(toTwips(event->position(), twips_.twipsPerPixel()));
}

void PointerControl::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseUp(toTwips(event->position(), twips_.twipsPerPixel()));
    // A click is a left-button release over the control that took the press.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void PointerControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is an ordinary press.
    mousePressEvent(event);
}
