#pragma once

#include <QObject>

#include <memory>

// The operating system's requests to end the program that come from outside
// any window: SIGTERM, SIGINT and SIGHUP on POSIX systems (kill, Ctrl+C in a
// terminal, the terminal closed, the end of a desktop session), the console's Ctrl+C, Ctrl+Break and close
// on Windows. They are caught while this object exists and reported as
// closeRequested by the event loop of the thread that created it, never from
// inside a signal handler. Only one may exist at a time.
class CloseRequests final : public QObject {
    Q_OBJECT
public:
    explicit CloseRequests(QObject* parent = nullptr);
    ~CloseRequests() override;
    CloseRequests(const CloseRequests&) = delete;
    CloseRequests& operator=(const CloseRequests&) = delete;

signals:
    void closeRequested();

private:
    // The operating system's part, in platform/posix or platform/win32.
    class Catcher;
    std::unique_ptr<Catcher> catcher_;
};
