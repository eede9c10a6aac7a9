#pragma once

#include <QPointF>
#include <QWidget>

#include "platform/twipgeometry.h"

// A control placed in twips that takes the pointer events of its whole
// rectangle and reports them in twips relative to its own top-left corner.
// It never passes an event on to the window beneath it.
class PointerControl : public QWidget {
    Q_OBJECT
public:
    PointerControl(QWidget* parent, const DisplayScale& display, TwipRect rect);

    TwipGeometry& twips() { return twips_; }
    const TwipGeometry& twips() const { return twips_; }

signals:
    void mouseDown(QPointF twips);
    void mouseMove(QPointF twips);
    void mouseUp(QPointF twips);
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    TwipGeometry twips_;
};
