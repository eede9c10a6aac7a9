#include "platform/runningmark.h"

#include <windows.h>

// The installer (dist/windows/installer.nsi) opens a mutex of this name.
RunningMark::RunningMark() : handle_(::CreateMutexW(nullptr, FALSE, L"OrvelleArtViewerRunning")) {}

RunningMark::~RunningMark()
{
    if (handle_)
        ::CloseHandle(handle_);
}
