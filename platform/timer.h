#pragma once

#include <QObject>
#include <QTimer>

// A window timer: while enabled it ticks every interval on the user-interface
// thread. Disabling it drops a tick that has not been delivered yet.
class Timer final : public QObject {
    Q_OBJECT
public:
    Timer(QObject* parent, int intervalMs);

    bool isEnabled() const { return timer_.isActive(); }
    void setEnabled(bool enabled);
    int interval() const { return timer_.interval(); }
    void setInterval(int intervalMs);

signals:
    void tick();

private:
    QTimer timer_;
};
