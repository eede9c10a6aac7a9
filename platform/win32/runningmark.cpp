#include "platform/runningmark.h"

#include <windows.h>

#include "orvelle/product.h"

// The installer (dist/windows/installer.nsi) opens a mutex of this name.
RunningMark::RunningMark() : handle_(::CreateMutexW(nullptr, FALSE, runningMarkName)) {}

RunningMark::~RunningMark()
{
    if (handle_)
        ::CloseHandle(handle_);
}
