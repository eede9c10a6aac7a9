// Linux reports the memory available in /proc/meminfo, in KiB. Other POSIX
// systems have no such file: no figure.

#include "platform/systemmemory.h"

#include <cinttypes>
#include <cstdio>
#include <memory>

std::optional<std::uint64_t> availableMemory()
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> meminfo(std::fopen("/proc/meminfo", "re"), &std::fclose);
    if (!meminfo)
        return std::nullopt;
    char line[256];
    while (std::fgets(line, sizeof line, meminfo.get())) {
        std::uint64_t kib = 0;
        if (std::sscanf(line, "MemAvailable: %" SCNu64 " kB", &kib) == 1)
            return kib * 1024;
    }
    return std::nullopt;
}
