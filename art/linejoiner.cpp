#include "art/linejoiner.h"

#include "art/crsearch.h"

namespace {
constexpr char lf = '\n';
constexpr char crLf[] = "\r\n";
} // namespace

// Reserved pages that are never written take no memory, so reserving for
// the worst case costs nothing on ordinary files, and a file of lone CRs
// (whose text is twice its size) is never copied to a larger buffer.
LineJoiner::LineJoiner(std::size_t inputSize)
{
    text_.reserve(inputSize > text_.max_size() / largestGrowth ? inputSize : inputSize * largestGrowth);
}

void LineJoiner::feed(std::string_view chunk)
{
    const char* pos = chunk.data();
    const char* const end = pos + chunk.size();
    while (pos < end) {
        if (afterCr_) {
            afterCr_ = false;
            if (*pos == lf) {
                ++pos;
                continue;
            }
        }
        const char* const found = findCr(pos, end);
        appendRun(pos, found);
        if (found == end) {
            return;
        }
        endLine();
        pos = found + 1;
    }
}

// Bytes of the current line; the first bytes of a new line add the separator.
void LineJoiner::appendRun(const char* begin, const char* end)
{
    if (begin == end) {
        return;
    }
    if (separatorPending_) {
        text_.append(crLf, 2);
        separatorPending_ = false;
    }
    text_.append(begin, static_cast<std::size_t>(end - begin));
    started_ = true;
}

// A CR: the current line (possibly empty) ends here.
void LineJoiner::endLine()
{
    if (separatorPending_) {
        // The line that just ended was empty but follows kept text.
        text_.append(crLf, 2);
    }
    separatorPending_ = started_;
    afterCr_ = true;
}
