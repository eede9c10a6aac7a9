#pragma once

#include <algorithm>
#include <cstring>

// The first CR in [from, to), or to. Short lines are common in art text (and
// every line of a file of line ends is empty), so the first bytes are looked
// at directly: a call to memchr costs more than the search itself there.
// Searching 100 MiB of empty CR LF lines line by line takes about 0.6 s
// this way and 2.8 s with memchr alone; 80-byte lines take about 0.22 s
// instead of 0.16 s (GCC 12 -O3, this project's 2-core machine).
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
