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
    // Puts the picture's top-left corner at a place in twips; its size in
    // twips follows the display's scale now.
    void setPlace(QPointF topLeftTwips);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};
