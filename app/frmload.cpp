#include "app/frmload.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include <algorithm>
#include <vector>

#include "platform/picture.h"
#include "platform/timer.h"

namespace {
constexpr int frameInterval = 150;

QString framePicture(int frame)
{
    return QStringLiteral(":/splash/frame-%1.png").arg(frame);
}
} // namespace

FrmLoad::FrmLoad(std::function<void()> loadMainWindow)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), loadMainWindow_(std::move(loadMainWindow))
{
    setWindowTitle(QStringLiteral("Form1"));
    resize(361, 174);
    // The frames are opaque and cover the window: nothing is cleared beneath.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Only the frame in front has its picture before the window shows; the
    // others lie behind it at its size until they first come to the front
    // (see bringToFront), when they take their own picture's size.
    showPicture(0, pngPicture(framePicture(0)));
    for (int frame = 1; frame < frameCount; ++frame)
        back_[static_cast<std::size_t>(frame)].geometry = back_[0].geometry;
    timer1_ = new Timer(this, 1);
    timer2_[0] = new Timer(this, frameInterval);
    connect(timer1_, &Timer::tick, this, &FrmLoad::Timer1_Timer);
    connect(timer2_[0], &Timer::tick, this, [this] { Timer2_Timer(0); });
}

FrmLoad::~FrmLoad() = default;

void FrmLoad::Form_Load()
{
    resize(back_[0].geometry.width(), height());
    resize(width(), back_[0].geometry.height());
    timer1_->setEnabled(true);
    timer2_[1] = new Timer(this, timer2_[0]->interval());
    connect(timer2_[1], &Timer::tick, this, [this] { Timer2_Timer(1); });
    backFrame_ = 0;
    timer2_[0]->setEnabled(true);
    timer2_[1]->setInterval(timer2_[0]->interval());
}

int FrmLoad::timer2Count() const
{
    return timer2_[1] ? 2 : 1;
}

void FrmLoad::Timer1_Timer()
{
    // Loading the main window holds up every event, painting included: the
    // splash must be on screen first, or it would stand there blank.
    if (!windowHandle() || !windowHandle()->isExposed())
        return;
    if (loadMainWindow_)
        loadMainWindow_();
}

void FrmLoad::Timer2_Timer(int index)
{
    bringToFront(backFrame_);
    if (index == 0) {
        ++backFrame_;
        if (backFrame_ == frameCount) {
            backFrame_ = frameCount - 1;
            timer2_[0]->setEnabled(false);
            timer2_[1]->setEnabled(true);
        }
    } else {
        --backFrame_;
        if (backFrame_ == -1) {
            backFrame_ = 0;
            timer2_[1]->setEnabled(false);
            timer2_[0]->setEnabled(true);
        }
    }
}

void FrmLoad::bringToFront(int frame)
{
    loadPicture(frame);
    const auto place = std::find(stacking_.begin(), stacking_.end(), frame);
    std::rotate(place, place + 1, stacking_.end());
    update(back_.at(static_cast<std::size_t>(frame)).geometry);
}

// A frame's picture is decoded when it first comes to the front: frames
// behind frame 0 are not seen before that, and decoding all seven would
// hold up the window's first appearance. The six later frames take 2.6 ms
// (bench_startup, splashLaterFrames) of the 31 ms from launch to the splash
// on screen (bench/startup/startup-vs-qt.sh, quiet 2-core machine), 8 %,
// and 13 % on a busy machine; decoded here they would take the start-up
// from 1.23x to about 1.33x of a minimal Qt window, past its 1.3x limit.
void FrmLoad::loadPicture(int frame)
{
    if (back_.at(static_cast<std::size_t>(frame)).picture.isNull())
        showPicture(frame, pngPicture(framePicture(frame)));
}

// A frame shows its picture at the picture's own size, from the top left.
void FrmLoad::showPicture(int frame, const QPixmap& picture)
{
    PictureControl& control = back_.at(static_cast<std::size_t>(frame));
    control.picture = picture;
    control.geometry = QRect(QPoint(0, 0), picture.size());
}

void FrmLoad::unload()
{
    timer1_->setEnabled(false);
    for (Timer* timer : timer2_) {
        if (timer)
            timer->setEnabled(false);
    }
    hide();
    deleteLater();
}

// From the front backwards, the frames that show through the frames in
// front of them; the background only where no frame lies.
void FrmLoad::paintEvent(QPaintEvent* event)
{
    QRegion uncovered = event->region();
    std::vector<int> seen;
    for (auto it = stacking_.crbegin(); it != stacking_.crend() && !uncovered.isEmpty(); ++it) {
        const PictureControl& control = back_[static_cast<std::size_t>(*it)];
        if (control.picture.isNull() || !uncovered.intersects(control.geometry))
            continue;
        seen.push_back(*it);
        uncovered -= control.geometry;
    }
    QPainter painter(this);
    if (!uncovered.isEmpty()) {
        if (background_.isNull())
            background_ = pngPicture(QStringLiteral(":/splash/back.png"));
        painter.setClipRegion(uncovered);
        painter.drawPixmap(0, 0, background_);
        painter.setClipping(false);
    }
    for (auto it = seen.crbegin(); it != seen.crend(); ++it) {
        const PictureControl& control = back_[static_cast<std::size_t>(*it)];
        painter.drawPixmap(control.geometry.topLeft(), control.picture);
    }
}
