#include "platform/windowsystem.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

bool handDragToCompositor(QWidget& window)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return false;
    QWindow* handle = window.windowHandle();
    return handle && handle->startSystemMove();
}
