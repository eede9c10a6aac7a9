// The console's Ctrl+C, Ctrl+Break and close events. Windows calls the handler
// on a thread of its own, so the request is posted to the owner's thread.
// A program without a console (the viewer's usual start) never receives them;
// the desktop's own requests reach its windows as close events.

#include "platform/closerequests.h"

#include <QMetaObject>

#include <mutex>

#include <windows.h>

namespace {

std::mutex ownerMutex;
CloseRequests* owner = nullptr;

// How long the console's close event waits for the program to end: Windows
// ends the process as soon as the handler returns, and ends it anyway after
// its own time limit.
constexpr DWORD closeGraceMs = 10000;

BOOL WINAPI onConsoleControl(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT)
        return FALSE;
    {
        const std::lock_guard lock(ownerMutex);
        if (!owner)
            return FALSE;
        CloseRequests* requests = owner;
        QMetaObject::invokeMethod(requests, [requests] { emit requests->closeRequested(); }, Qt::QueuedConnection);
    }
    // The program ends from its own thread while this one waits.
    if (event == CTRL_CLOSE_EVENT)
        ::Sleep(closeGraceMs);
    return TRUE;
}

} // namespace

class CloseRequests::Catcher {
public:
    explicit Catcher(CloseRequests& requests)
    {
        {
            const std::lock_guard lock(ownerMutex);
            owner = &requests;
        }
        ::SetConsoleCtrlHandler(&onConsoleControl, TRUE);
    }

    ~Catcher()
    {
        ::SetConsoleCtrlHandler(&onConsoleControl, FALSE);
        const std::lock_guard lock(ownerMutex);
        owner = nullptr;
    }

    Catcher(const Catcher&) = delete;
    Catcher& operator=(const Catcher&) = delete;
};

CloseRequests::CloseRequests(QObject* parent) : QObject(parent), catcher_(std::make_unique<Catcher>(*this)) {}

CloseRequests::~CloseRequests() = default;
