#pragma once

#include <QPixmap>

#include "platform/pointercontrol.h"

// A PNG picture compiled into the program, read as PNG. Left to guess the
// format, Qt loads every image-format plugin to ask it first: about 2 ms of
// the 31 ms from launch to the splash on screen (bench/startup/startup-vs-qt.sh
// with the two builds side by side), which keeps the start-up within 1.3x of
// a minimal Qt window. A picture that cannot be read is a null pixmap.
QPixmap pngPicture(const QString& resource);

// A picture control: it shows its picture at its own pixel size, so its size
// in twips always follows the display; only its place is set. The place it
// was created at is its design, which it can go back to.
class Picture final : public PointerControl {
    Q_OBJECT
public:
    Picture(QWidget* parent, const DisplayScale& display, QPointF designTopLeft, const QPixmap& picture);

    const QPixmap& picture() const { return picture_; }
    // Puts the picture's top-left corner back at its design place in twips;
    // its size in twips follows the display's scale now.
    void putAtDesignPlace();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointF designTopLeft_;
    QPixmap picture_;
};
