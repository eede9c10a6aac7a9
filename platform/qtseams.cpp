#include "platform/qtseams.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include "platform/scalewatch.h"

TwipsPerPixel QtDisplay::twipsPerPixel() const
{
    if (const std::optional<DotsPerInch> dpi = reported_ ? reported_ : systemDotsPerInch())
        return {static_cast<float>(1440.0 / dpi->x), static_cast<float>(1440.0 / dpi->y)};
    const QScreen* screen = window_ ? window_->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return {static_cast<float>(1440.0 / screen->logicalDotsPerInchX()),
            static_cast<float>(1440.0 / screen->logicalDotsPerInchY())};
}

void QtDisplay::watch(QWidget& window, std::function<void()> changed)
{
    window_ = &window;
    // A child of the window: it goes with it.
    new ScreenScaleWatch(window, std::move(changed), [this](DotsPerInch dpi) { reported_ = dpi; });
}

QPoint QtCursor::screenPos() const
{
    return QCursor::pos();
}

void QtShell::openLink(const QByteArray& link)
{
    // The result is not looked at: without a registered mail program nothing happens.
    QDesktopServices::openUrl(QUrl::fromEncoded(link, QUrl::TolerantMode));
}

void QtMessageBox::warning(const QString& title, const QString& text)
{
    QMessageBox::warning(nullptr, title, text, QMessageBox::Ok);
}

void QtBeeper::beep()
{
    QApplication::beep();
}

void QtClipboard::setText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

namespace {

// The program's window that a pop-up belongs to: the active one, or else
// the one shown.
QWidget* ownerWindow()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() == Qt::Window)
            return window;
    }
    return nullptr;
}

// A Wayland pop-up is placed relative to the window it belongs to, and
// without one becomes a window that the compositor places where it likes.
// Qt takes that window from the last pointer or key event, and a press from
// a screen reader comes with none.
void tieToOwnerWindow(QMenu& menu)
{
    QWidget* owner = ownerWindow();
    if (!owner || !owner->windowHandle())
        return;
    menu.winId();
    if (QWindow* handle = menu.windowHandle())
        handle->setTransientParent(owner->windowHandle());
}

// A held Enter or Space opens a menu once: its repeats, which go to the
// menu once it is open, must not choose an item too.
class HeldKeyFilter final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        return key->isAutoRepeat() &&
               (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space);
    }
};

// Once the menu shows, its first item becomes the active one.
void activateFirstItemWhenShown(QMenu& menu)
{
    QTimer::singleShot(0, &menu, [&menu] {
        for (QAction* item : menu.actions()) {
            if (item->isEnabled() && !item->isSeparator()) {
                menu.setActiveAction(item);
                return;
            }
        }
    });
}

} // namespace

QAction* QtPopupMenus::popup(QMenu& menu, QPoint screenPos)
{
    tieToOwnerWindow(menu);
    HeldKeyFilter heldKeys;
    menu.installEventFilter(&heldKeys);
    if (openedByKey())
        activateFirstItemWhenShown(menu);
    // A screen reader chooses an item by triggering it, which alone would
    // leave exec() waiting: any triggered item is the choice and closes the
    // menu.
    QPointer<QAction> triggered;
    const QMetaObject::Connection choice = QObject::connect(&menu, &QMenu::triggered, &menu, [&](QAction* item) {
        triggered = item;
        menu.close();
    });
    QAction* chosen = menu.exec(screenPos);
    QObject::disconnect(choice);
    menu.removeEventFilter(&heldKeys);
    return chosen ? chosen : triggered.data();
}

Platform QtPlatform::platform()
{
    return {display_, cursor_, shell_, messageBox_, beeper_, popupMenus_, windows_, clipboard_, memory_, saveDialog_};
}
