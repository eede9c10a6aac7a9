#include "art/artlines.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace {

const std::string noText;

// The first CR in [from, to), or to.
const char* findCr(const char* from, const char* to)
{
    const auto* cr = static_cast<const char*>(std::memchr(from, '\r', static_cast<std::size_t>(to - from)));
    return cr ? cr : to;
}

} // namespace

ArtLines::ArtLines(std::shared_ptr<const std::string> text) : text_(std::move(text))
{
    if (text_ && !text_->empty())
        index();
}

const std::string& ArtLines::text() const
{
    return text_ ? *text_ : noText;
}

// One pass over the text. The search for a CR never runs past the place of
// the next checkpoint, so a long line gets checkpoints inside it. No
// checkpoint falls between the CR and the LF of a pair.
void ArtLines::index()
{
    const char* const begin = text_->data();
    const char* const end = begin + text_->size();
    // The most checkpoints the text can need (its lines at their shortest, two
    // bytes); the part never written takes no memory.
    const auto size = static_cast<std::int64_t>(text_->size());
    checkpoints_.reserve(static_cast<std::size_t>(size / (2 * checkpointLines) + size / checkpointBytes + 2));
    checkpoints_.push_back({0, 0});
    std::int64_t line = 0;
    const char* lineStart = begin;
    const char* pos = begin;
    const char* checkpoint = begin;
    std::int64_t linesSinceCheckpoint = 0;
    auto addCheckpoint = [&] {
        checkpoints_.push_back({line, pos - begin});
        checkpoint = pos;
        linesSinceCheckpoint = 0;
    };
    while (pos < end) {
        const char* const searchEnd = std::min(end, checkpoint + checkpointBytes);
        const char* const cr = findCr(pos, searchEnd);
        if (cr == searchEnd) {
            pos = searchEnd;
            if (pos < end)
                addCheckpoint();
        } else if (cr + 1 < end && cr[1] == '\n') {
            longest_ = std::max<std::int64_t>(longest_, cr - lineStart);
            ++line;
            lineStart = pos = cr + 2;
            if (++linesSinceCheckpoint == checkpointLines || pos - checkpoint >= checkpointBytes)
                addCheckpoint();
        } else {
            pos = cr + 1;
        }
    }
    longest_ = std::max<std::int64_t>(longest_, end - lineStart);
    count_ = line + 1;
}

// From the last checkpoint before the line, counting CR LF pairs.
std::int64_t ArtLines::lineStart(std::int64_t index) const
{
    if (index == 0)
        return 0;
    const auto after = std::partition_point(checkpoints_.begin(), checkpoints_.end(),
                                            [index](const Checkpoint& c) { return c.line < index; });
    const Checkpoint& from = *(after - 1);
    const char* const begin = text_->data();
    const char* const end = begin + text_->size();
    const char* pos = begin + from.offset;
    for (std::int64_t line = from.line; line < index;) {
        pos = findCr(pos, end) + 1;
        if (pos < end && *pos == '\n') {
            ++pos;
            ++line;
        }
    }
    return pos - begin;
}

// The CR LF that ends the line starting at start, looked for no further than
// one checkpoint stretch; the index finds the end of a longer line.
std::int64_t ArtLines::lineEnd(std::int64_t index, std::int64_t start) const
{
    const char* const begin = text_->data();
    const char* const end = begin + text_->size();
    const char* const searchEnd = std::min(end, begin + start + checkpointBytes);
    for (const char* pos = begin + start; pos < searchEnd;) {
        const char* const cr = findCr(pos, searchEnd);
        if (cr == searchEnd)
            break;
        if (cr + 1 < end && cr[1] == '\n')
            return cr - begin;
        pos = cr + 1;
    }
    return lineStart(index + 1) - 2;
}

std::string_view ArtLines::line(std::int64_t index) const
{
    // Past the end, lineStart would look for a line end for ever; before
    // the start, it would read before the first checkpoint.
    assert(index >= 0 && index < count_);
    const std::int64_t start = lineStart(index);
    const bool last = index + 1 == count_;
    const std::int64_t end = last ? static_cast<std::int64_t>(text_->size()) : lineEnd(index, start);
    return std::string_view(text_->data() + start, static_cast<std::size_t>(end - start));
}
