#include "app/frmload.h"

#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QWindow>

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
    // Created from the back: frames 1 to 6, then frame 0 in front, so that
    // front to back they lie 0, 6, 5, ... 1.
    for (int frame = 1; frame < frameCount; ++frame)
        back_[static_cast<std::size_t>(frame)] = new QLabel(this);
    back_[0] = new QLabel(this);
    for (int frame = 0; frame < frameCount; ++frame) {
        QLabel* picture = back_[static_cast<std::size_t>(frame)];
        // The picture's size from its header: only the frame in front is
        // decoded before the window shows (see bringToFront).
        picture->setGeometry(QRect(QPoint(0, 0), QImageReader(framePicture(frame)).size()));
        // Frames are opaque: raising one repaints it alone, not the stack beneath.
        picture->setAttribute(Qt::WA_OpaquePaintEvent);
    }
    loadPicture(0);
    timer1_ = new Timer(this, 1);
    timer2_[0] = new Timer(this, frameInterval);
    connect(timer1_, &Timer::tick, this, &FrmLoad::Timer1_Timer);
    connect(timer2_[0], &Timer::tick, this, [this] { Timer2_Timer(0); });
}

FrmLoad::~FrmLoad() = default;

void FrmLoad::Form_Load()
{
    resize(back_[0]->width(), height());
    resize(width(), back_[0]->height());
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
    back_.at(static_cast<std::size_t>(frame))->raise();
}

// A frame's picture is decoded when it first comes to the front: frames
// behind frame 0 are not seen before that, and decoding all seven would
// hold up the window's first appearance.
void FrmLoad::loadPicture(int frame)
{
    QLabel* picture = back_.at(static_cast<std::size_t>(frame));
    if (picture->pixmap().isNull())
        picture->setPixmap(QPixmap(framePicture(frame)));
}

int FrmLoad::frontFrame() const
{
    // The last child in the list is the frontmost.
    for (auto it = children().crbegin(); it != children().crend(); ++it) {
        for (int frame = 0; frame < frameCount; ++frame) {
            if (*it == back_[static_cast<std::size_t>(frame)])
                return frame;
        }
    }
    return -1;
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

void FrmLoad::paintEvent(QPaintEvent*)
{
    // Never seen: the frames cover it. Decoded only if it is ever drawn.
    if (background_.isNull())
        background_ = QPixmap(QStringLiteral(":/splash/back.png"));
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_);
}
