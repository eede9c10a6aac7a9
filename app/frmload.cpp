#include "app/frmload.h"

#include <QPainter>
#include <QWindow>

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
    timer1_ = new Timer(this, 1);
    timer2_[0] = new Timer(this, frameInterval);
    connect(timer1_, &Timer::tick, this, &FrmLoad::Timer1_Timer);
    connect(timer2_[0], &Timer::tick, this, [this] { Timer2_Timer(0); });
}

FrmLoad::~FrmLoad() = default;

void FrmLoad::Form_Load()
{
    resize(picture(0).width(), height());
    resize(width(), picture(0).height());
    timer1_->setEnabled(true);
    timer2_[1] = new Timer(this, timer2_[0]->interval());
    connect(timer2_[1], &Timer::tick, this, [this] { Timer2_Timer(1); });
    backFrame_ = 0;
    timer2_[0]->setEnabled(true);
    timer2_[1]->setInterval(timer2_[0]->interval());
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
    frontFrame_ = frame;
    update();
}

// A frame's picture is decoded when it is first drawn, in front: decoding
// all seven before the window shows would hold up its first appearance. The six later frames take 2.6 ms
// (bench_startup, splashLaterFrames) of the 31 ms from launch to the splash
// on screen (bench/startup/startup-vs-qt.sh, quiet 2-core machine), 8 %,
// and 13 % on a busy machine; decoded here they would take the start-up
// from 1.23x to about 1.33x of a minimal Qt window, past its 1.3x limit.
const QPixmap& FrmLoad::picture(int frame)
{
    QPixmap& picture = back_.at(static_cast<std::size_t>(frame));
    if (picture.isNull())
        picture = pngPicture(framePicture(frame));
    return picture;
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

// The frame in front, at its picture's own size, from the top left.
void FrmLoad::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture(frontFrame_));
}
