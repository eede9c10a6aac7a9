/*
 * A precise QTimer whose timeout is re-emitted as tick.
 */
#include "platform/timer.h"

Timer::Timer(QObject* parent, int intervalMs) : QObject(parent)
{
    timer_.setInterval(intervalMs);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::tick);
}

void Timer::setEnabled(bool enabled)
{
    // Skipped when unchanged: start() on a running QTimer would restart its interval.
    if (enabled == timer_.isActive())
        return;
    if (enabled)
        timer_.start();
    else
        timer_.stop();
}

void Timer::setInterval(int intervalMs)
{
    timer_.setInterval(intervalMs);
}
