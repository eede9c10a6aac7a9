// Windows reports the physical memory available to programs now.

#include "platform/systemmemory.h"

#include <windows.h>

std::optional<std::uint64_t> availableMemory()
{
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    if (!::GlobalMemoryStatusEx(&status))
        return std::nullopt;
    return status.ullAvailPhys;
}
