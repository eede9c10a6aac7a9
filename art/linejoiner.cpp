#include "art/linejoiner.h"

#include <cstring>

namespace {
constexpr char cr = '\r';
constexpr char lf = '\n';

// CRs in [from, to) whose next byte (read up to to) is not an LF. Counted
// in byte-sized tallies over fixed blocks, without branches, so that the
// compiler checks many bytes per instruction: this runs over every byte.
// Over 100 MiB of 80-column art it takes 19 ms where a plain loop with a
// branch takes 68 ms (GCC 12 -O3, this project's 2-core machine), against
// 65 to 71 ms for the whole load of such a file (load_vs_read).
std::size_t loneCrCount(const char* from, const char* to)
{
    constexpr std::ptrdiff_t block = 240; // a multiple of the vector width whose tally fits a byte
    std::size_t count = 0;
    const char* pos = from;
    for (; to - pos > block; pos += block) {
        unsigned char tally = 0;
        for (std::ptrdiff_t i = 0; i < block; ++i)
            tally += static_cast<unsigned char>((pos[i] == cr) & (pos[i + 1] != lf));
        count += tally;
    }
    for (; pos + 1 < to; ++pos)
        count += static_cast<std::size_t>((pos[0] == cr) & (pos[1] != lf));
    return count;
}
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
    char* const space = appendSpace(chunk.size());
    if (!chunk.empty())
        std::memcpy(space, chunk.data(), chunk.size());
    joinAppended(chunk.size());
}

char* LineJoiner::appendSpace(std::size_t count)
{
    appendedAt_ = text_.size();
    text_.resize(appendedAt_ + count);
    return text_.data() + appendedAt_;
}

void LineJoiner::joinAppended(std::size_t got)
{
    text_.resize(appendedAt_ + got);
    if (!started_ && !dropLeadingLineEnds())
        return;
    // A CR held from the chunk before is judged by this chunk's first byte.
    const std::size_t from = appendedAt_ > 0 && crHeld_ ? appendedAt_ - 1 : appendedAt_;
    if (from == text_.size())
        return;
    expandLoneCrs(from);
    crHeld_ = text_.back() == cr;
}

// Before the first non-empty line: drops the appended bytes up to it (CRs,
// and LFs right after a CR). False while every byte so far was dropped.
bool LineJoiner::dropLeadingLineEnds()
{
    std::size_t pos = appendedAt_;
    for (; pos < text_.size(); ++pos) {
        const char byte = text_[pos];
        if (byte == cr) {
            afterCr_ = true;
        } else if (byte == lf && afterCr_) {
            afterCr_ = false;
        } else {
            break;
        }
    }
    text_.erase(appendedAt_, pos - appendedAt_);
    started_ = appendedAt_ < text_.size();
    return started_;
}

// Turns each lone CR from `from` on into CR LF, moving the bytes after it
// along; a CR at the very end stays as it is, held for the next chunk.
void LineJoiner::expandLoneCrs(std::size_t from)
{
    const std::size_t end = text_.size();
    const std::size_t lone = loneCrCount(text_.data() + from, text_.data() + end);
    if (lone == 0)
        return;
    text_.resize(end + lone);
    char* const base = text_.data();
    // From the back, so every byte moves once and never over one not yet moved.
    std::size_t read = end;
    std::size_t write = end + lone;
    char next = base[--read];
    base[--write] = next;
    while (write != read) {
        const char byte = base[--read];
        if (byte == cr && next != lf)
            base[--write] = lf;
        base[--write] = byte;
        next = byte;
    }
}

std::string LineJoiner::take()
{
    // The final line end starts no further line: a held CR, or CR LF.
    if (crHeld_) {
        text_.pop_back();
    } else if (text_.size() >= 2 && text_.compare(text_.size() - 2, 2, "\r\n") == 0) {
        text_.resize(text_.size() - 2);
    }
    crHeld_ = false;
    return std::move(text_);
}
