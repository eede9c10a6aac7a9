#include "art/artlines.h"

#include <algorithm>
#include <cstring>

ArtLines::ArtLines(const QByteArray& text) : text_(text)
{
    if (text_.isEmpty()) {
        return;
    }
    const char* const begin = text_.constData();
    const char* const end = begin + text_.size();
    const char* lineStart = begin;
    for (;;) {
        starts_.push_back(lineStart - begin);
        const char* pos = lineStart;
        const char* lineEnd = nullptr;
        while (!lineEnd) {
            const auto* cr = static_cast<const char*>(std::memchr(pos, '\r', static_cast<std::size_t>(end - pos)));
            if (!cr) {
                lineEnd = end;
            } else if (cr + 1 < end && cr[1] == '\n') {
                lineEnd = cr;
            } else {
                pos = cr + 1;
            }
        }
        longest_ = std::max<qsizetype>(longest_, lineEnd - lineStart);
        if (lineEnd == end) {
            break;
        }
        lineStart = lineEnd + 2;
    }
}

QByteArrayView ArtLines::line(qsizetype index) const
{
    const qsizetype start = starts_[static_cast<std::size_t>(index)];
    const bool last = index + 1 == count();
    const qsizetype end = last ? text_.size() : starts_[static_cast<std::size_t>(index) + 1] - 2;
    return QByteArrayView(text_.constData() + start, end - start);
}
