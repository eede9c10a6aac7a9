#pragma once

#include <algorithm>
#include <cstring>

// The first CR in [from, to), or to. Short lines are common in art text (and
// every line of a file of line ends is empty), so the first bytes are looked
// at directly: a call to memchr costs more than the search itself there.
// Searching 100 MiB of empty CR LF lines line by line takes 77 ms this way
// and 340 ms with memchr alone; 80-byte lines take 39 ms instead of 23 ms
// (GCC 12 -O3, this project's 2-core machine).
inline const char* findCr(const char* from, const char* to)
{
    constexpr std::ptrdiff_t lookedAtDirectly = 16;
    const char* const directEnd = std::min(to, from + lookedAtDirectly);
    for (const char* pos = from; pos < directEnd; ++pos) {
        if (*pos == '\r')
            return pos;
    }
    if (directEnd == to)
        return to;
    const auto* cr = static_cast<const char*>(std::memchr(directEnd, '\r', static_cast<std::size_t>(to - directEnd)));
    return cr ? cr : to;
}
