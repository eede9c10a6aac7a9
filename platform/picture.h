#pragma once

#include <QPixmap>

#include "platform/pointercontrol.h"

// A picture control: it shows its picture at its own pixel size, so its size
// in twips always follows the display; only its place is set.
class Picture final : public PointerControl {
    Q_OBJECT
public:
    Picture(QWidget* parent, const DisplayScale& display, QPointF topLeftTwips, const QPixmap& picture);

    const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};
