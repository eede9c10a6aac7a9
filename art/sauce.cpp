#include "art/sauce.h"

#include <algorithm>
#include <optional>

namespace {

constexpr std::size_t recordSize = 128;
constexpr std::size_t commentCountOffset = 104;
constexpr std::size_t commentLineSize = 64;
constexpr std::size_t maxCommentLines = 255;
constexpr std::size_t lineEndSize = 2;
constexpr std::string_view recordId = "SAUCE00";
constexpr std::string_view commentId = "COMNT";
constexpr char endOfFile = 0x1A;
constexpr std::size_t maxCommentBlockSize = commentId.size() + commentLineSize * maxCommentLines;

static_assert(1 + recordSize + maxCommentBlockSize + lineEndSize <= sauceMaxTail,
              "the tail must hold the longest damaged metadata and its 0x1A");

// Where the record starts in tail if it ends at recordEnd.
std::optional<std::size_t> recordStartEndingAt(std::string_view tail, std::size_t recordEnd)
{
    if (recordEnd < recordSize) {
        return std::nullopt;
    }
    const std::size_t start = recordEnd - recordSize;
    if (tail.substr(start, recordId.size()) != recordId) {
        return std::nullopt;
    }
    return start;
}

// An intact record ends the file, or is followed by one line end: CR LF, LF or CR.
std::optional<std::size_t> findRecordStart(std::string_view tail)
{
    if (auto start = recordStartEndingAt(tail, tail.size())) {
        return start;
    }
    if (tail.ends_with("\r\n")) {
        return recordStartEndingAt(tail, tail.size() - 2);
    }
    if (tail.ends_with('\n') || tail.ends_with('\r')) {
        return recordStartEndingAt(tail, tail.size() - 1);
    }
    return std::nullopt;
}

// The size of the comment block an intact record announces (0 for none).
std::size_t announcedBlockSize(std::string_view tail, std::size_t recordStart)
{
    const auto lines = static_cast<unsigned char>(tail[recordStart + commentCountOffset]);
    return lines == 0 ? 0 : commentId.size() + commentLineSize * lines;
}

// Where the metadata around an intact record starts: at its comment block
// when the record announces one and it is there, otherwise at the record;
// one 0x1A right before it belongs to it.
std::size_t intactMetadataStart(std::string_view tail, std::size_t recordStart)
{
    const std::size_t blockSize = announcedBlockSize(tail, recordStart);
    std::size_t start = recordStart;
    if (blockSize > 0 && recordStart >= blockSize
        && tail.substr(recordStart - blockSize, commentId.size()) == commentId) {
        start = recordStart - blockSize;
    }
    if (start > 0 && tail[start - 1] == endOfFile) {
        --start;
    }
    return start;
}

// Tools that strip NUL bytes leave a record of about 99 to 113 bytes, which
// cannot be found by its length. It is still known by the 0x1A right before
// it or its comment block, as long as no more follows that 0x1A than the
// metadata can hold: a record and a line end after "SAUCE00", the comment
// block as well after "COMNT". The earliest such 0x1A, or nothing.
std::optional<std::size_t> damagedMetadataStart(std::string_view tail, std::size_t commentBlockSize)
{
    const std::size_t mostAfterRecordId = recordSize + lineEndSize;
    const std::size_t mostAfterCommentId = commentBlockSize + mostAfterRecordId;
    std::size_t at = tail.size() > mostAfterCommentId ? tail.size() - mostAfterCommentId - 1 : 0;
    while ((at = tail.find(endOfFile, at)) != std::string_view::npos) {
        const std::string_view following = tail.substr(at + 1);
        if ((following.starts_with(recordId) && following.size() <= mostAfterRecordId)
            || following.starts_with(commentId)) {
            return at;
        }
        ++at;
    }
    return std::nullopt;
}

} // namespace

std::uint64_t artPartLength(std::uint64_t fileSize, std::string_view tail)
{
    const auto recordStart = findRecordStart(tail);
    std::size_t artEnd = recordStart ? intactMetadataStart(tail, *recordStart) : tail.size();
    // The comment count is only to be trusted in an intact record.
    const std::size_t commentBlockSize = recordStart ? announcedBlockSize(tail, *recordStart) : maxCommentBlockSize;
    if (const auto damagedStart = damagedMetadataStart(tail, commentBlockSize)) {
        artEnd = std::min(artEnd, *damagedStart);
    }
    return fileSize - (tail.size() - artEnd);
}
