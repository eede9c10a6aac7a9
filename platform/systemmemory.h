#pragma once

#include <cstdint>
#include <optional>

// The memory the system can give the program now without swapping, in
// bytes, as it reports it: Linux's MemAvailable (free memory and the caches
// it can drop), Windows' available physical memory. nullopt where the
// system reports no such figure. No toolkit underneath.
std::optional<std::uint64_t> availableMemory();

// The same figure as a seam that tests replace.
class SystemMemory {
public:
    virtual ~SystemMemory() = default;
    virtual std::optional<std::uint64_t> available() const { return availableMemory(); }
};
