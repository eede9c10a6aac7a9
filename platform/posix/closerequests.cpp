// SIGTERM, SIGINT and SIGHUP through a self-pipe: the handler only writes
// one byte, which is async-signal-safe, and the pipe's read end wakes the
// event loop.

#include "platform/closerequests.h"

#include <QSocketNotifier>

#include <array>
#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace {

// SIGHUP comes when the terminal that started the program closes.
constexpr std::array caughtSignals{SIGTERM, SIGINT, SIGHUP};

// The pipe's write end as the handler sees it; a lock-free atomic is safe to
// read inside a handler, on whatever thread the signal lands.
std::atomic<int> wakeFd{-1};
static_assert(std::atomic<int>::is_always_lock_free);

void onCloseSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe already holds a request, so a failed write loses nothing.
    [[maybe_unused]] const ssize_t written = ::write(wakeFd.load(), &byte, 1);
    errno = savedErrno;
}

// Neither end may block (the handler must never wait, the reader drains
// until empty) nor leak into a program this one starts.
bool makePipe(std::array<int, 2>& ends)
{
    if (::pipe(ends.data()) != 0)
        return false;
    for (const int fd : ends) {
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0 || ::fcntl(fd, F_SETFD, FD_CLOEXEC) != 0) {
            ::close(ends[0]);
            ::close(ends[1]);
            return false;
        }
    }
    return true;
}

} // namespace

class CloseRequests::Catcher {
public:
    explicit Catcher(CloseRequests& owner)
    {
        if (!makePipe(pipe_)) {
            pipe_ = {-1, -1};
            return;
        }
        notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, &owner, [this, &owner] {
            drain();
            emit owner.closeRequested();
        });
        wakeFd.store(pipe_[1]);
        struct sigaction action {};
        action.sa_handler = &onCloseSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (std::size_t i = 0; i < caughtSignals.size(); ++i)
            ::sigaction(caughtSignals[i], &action, &previous_[i]);
    }

    ~Catcher()
    {
        if (pipe_[0] < 0)
            return;
        for (std::size_t i = 0; i < caughtSignals.size(); ++i)
            ::sigaction(caughtSignals[i], &previous_[i], nullptr);
        wakeFd.store(-1);
        notifier_.reset();
        ::close(pipe_[0]);
        ::close(pipe_[1]);
    }

    Catcher(const Catcher&) = delete;
    Catcher& operator=(const Catcher&) = delete;

private:
    // Several signals before the event loop looks are one request.
    void drain()
    {
        std::array<char, 64> bytes{};
        while (::read(pipe_[0], bytes.data(), bytes.size()) > 0) {
        }
    }

    std::array<int, 2> pipe_{-1, -1};
    std::array<struct sigaction, caughtSignals.size()> previous_{};
    std::unique_ptr<QSocketNotifier> notifier_;
};

CloseRequests::CloseRequests(QObject* parent) : QObject(parent), catcher_(std::make_unique<Catcher>(*this)) {}

CloseRequests::~CloseRequests() = default;
