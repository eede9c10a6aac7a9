/*
 * Answers the WindowSystem questions through Qt: the platform plugin's name decides
 * self-placement, and the window's native handle takes drags.
 */
#include "platform/qtseams.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

bool QtWindowSystem::windowsPlaceThemselves() const
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool QtWindowSystem::startSystemMove(QWidget& window)
{
    QWindow* handle = window.windowHandle();
    // A widget that has no native window yet has no handle, so the drag is refused.
    return handle && handle->startSystemMove();
}
