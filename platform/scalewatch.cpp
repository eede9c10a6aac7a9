#include "platform/scalewatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include "platform/dpimessages.h"

ScreenScaleWatch::ScreenScaleWatch(QWidget& window, std::function<void()> changed,
                                   std::function<void(DotsPerInch)> reported)
    : QObject(&window), window_(&window), changed_(std::move(changed)),
      messages_(std::make_unique<WindowDpiMessages>(window, [this, reported = std::move(reported)](DotsPerInch dpi) {
          reported(dpi);
          changeLater();
      }))
{
    for (QScreen* screen : QGuiApplication::screens())
        watchScreen(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        watchScreen(screen);
        changeLater();
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, [this] { changeLater(); });
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, [this] { changeLater(); });
    window.installEventFilter(this);
}

ScreenScaleWatch::~ScreenScaleWatch()
{
    if (window_)
        window_->removeEventFilter(this);
}

void ScreenScaleWatch::watchScreen(QScreen* screen)
{
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, [this] {
        refreshFonts();
        changed_();
    });
}

// Once the event being handled is done with: the toolkit tells the widgets
// of a new screen one after the other, and the layout needs them all told.
void ScreenScaleWatch::changeLater()
{
    QMetaObject::invokeMethod(this, [this] { changed_(); }, Qt::QueuedConnection);
}

// A widget resolves its font for its screen's dpi when it is created and
// when its window moves to another screen; the toolkit tells it nothing when
// the dpi of its screen changes. The widgets are told as on a move, so their
// fonts and the sizes the style derives from them (scroll bars, menus) are
// those of a start at the new dpi. Qt has no public way to ask for this:
// ScreenChangeInternal is the toolkit's own event (checked with Qt 6.4.2).
// Should a later Qt drop it or stop re-resolving fonts on it, e2e_scalechange
// fails: the window then differs from one started at the new dpi.
void ScreenScaleWatch::refreshFonts()
{
    if (!window_)
        return;
    refreshing_ = true;
    QEvent screenChange(QEvent::ScreenChangeInternal);
    QCoreApplication::sendEvent(window_, &screenChange);
    for (QWidget* child : window_->findChildren<QWidget*>()) {
        QEvent childChange(QEvent::ScreenChangeInternal);
        QCoreApplication::sendEvent(child, &childChange);
    }
    refreshing_ = false;
}

bool ScreenScaleWatch::eventFilter(QObject* watched, QEvent* event)
{
    // Sent to a top-level widget when its native window moves to another screen.
    if (watched == window_ && event->type() == QEvent::ScreenChangeInternal && !refreshing_)
        changeLater();
    return QObject::eventFilter(watched, event);
}
