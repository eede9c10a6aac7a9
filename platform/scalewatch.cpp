#include "platform/scalewatch.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include "platform/dpimessages.h"

ScreenScaleWatch::ScreenScaleWatch(QWidget& window, std::function<void()> changed)
    : QObject(&window), window_(&window), changed_(std::move(changed)),
      messages_(std::make_unique<WindowDpiMessages>(window, changed_))
{
    for (QScreen* screen : QGuiApplication::screens())
        watchScreen(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        watchScreen(screen);
        changed_();
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, [this] { changed_(); });
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, [this] { changed_(); });
    window.installEventFilter(this);
}

ScreenScaleWatch::~ScreenScaleWatch()
{
    if (window_)
        window_->removeEventFilter(this);
}

void ScreenScaleWatch::watchScreen(QScreen* screen)
{
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, [this] { changed_(); });
}

bool ScreenScaleWatch::eventFilter(QObject* watched, QEvent* event)
{
    // Sent to a top-level widget when its native window moves to another screen.
    if (watched == window_ && event->type() == QEvent::ScreenChangeInternal)
        changed_();
    return QObject::eventFilter(watched, event);
}
