// Windows' scale messages for the main window, seen before the toolkit: left
// to it, it would resize the native window by the ratio of the scales, which
// the window's layout never chose.

#include "platform/dpimessages.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <windows.h>

namespace {

SIZE windowSize(HWND hwnd)
{
    RECT rect{};
    ::GetWindowRect(hwnd, &rect);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

} // namespace

class WindowDpiMessages::Filter final : public QAbstractNativeEventFilter {
public:
    Filter(QWidget& window, std::function<void(DotsPerInch)> changed) : window_(&window), changed_(std::move(changed)) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override
    {
        if (eventType != "windows_generic_MSG" || !window_ || !window_->internalWinId())
            return false;
        const MSG* msg = static_cast<const MSG*>(message);
        if (msg->hwnd != reinterpret_cast<HWND>(window_->internalWinId()))
            return false;
        switch (msg->message) {
        case WM_GETDPISCALEDSIZE:
            *reinterpret_cast<SIZE*>(msg->lParam) = windowSize(msg->hwnd);
            *result = TRUE;
            return true;
        case WM_DPICHANGED:
            dpiChanged(msg->hwnd, msg->wParam, *reinterpret_cast<RECT*>(msg->lParam));
            return false;
        default:
            return false;
        }
    }

private:
    // The suggested rectangle (its place keeps the point under the pointer
    // where it was during a drag) gets the window's own size, and the new
    // scale is handed on. The toolkit then goes on as usual: it takes note
    // of the new screen and moves the window there. The layout follows once
    // that is done.
    void dpiChanged(HWND hwnd, WPARAM wParam, RECT& suggested)
    {
        const SIZE size = windowSize(hwnd);
        suggested.right = suggested.left + size.cx;
        suggested.bottom = suggested.top + size.cy;
        const DotsPerInch dpi{LOWORD(wParam), HIWORD(wParam)};
        if (dpi.x > 0 && dpi.y > 0)
            changed_(dpi);
    }

    QPointer<QWidget> window_;
    std::function<void(DotsPerInch)> changed_;
};

WindowDpiMessages::WindowDpiMessages(QWidget& window, std::function<void(DotsPerInch)> changed)
    : filter_(std::make_unique<Filter>(window, std::move(changed)))
{
    QCoreApplication::instance()->installNativeEventFilter(filter_.get());
}

WindowDpiMessages::~WindowDpiMessages()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeNativeEventFilter(filter_.get());
}
