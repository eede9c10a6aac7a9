#include "art/sauce.h"

#include <optional>

namespace {

constexpr std::size_t recordSize = 128;
constexpr std::size_t commentCountOffset = 104;
constexpr std::size_t commentLineSize = 64;
constexpr std::string_view recordId = "SAUCE00";
constexpr std::string_view commentId = "COMNT";
constexpr char endOfFile = 0x1A;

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

// The record may be followed by one line end: CR LF, LF or CR.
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

// The comment block, when the record announces one and it is there, starts
// before the record; otherwise the metadata is just the record.
std::size_t metadataStart(std::string_view tail, std::size_t recordStart)
{
    const auto lines = static_cast<unsigned char>(tail[recordStart + commentCountOffset]);
    const std::size_t blockSize = commentId.size() + commentLineSize * lines;
    if (lines == 0 || recordStart < blockSize) {
        return recordStart;
    }
    const std::size_t blockStart = recordStart - blockSize;
    return tail.substr(blockStart, commentId.size()) == commentId ? blockStart : recordStart;
}

} // namespace

std::uint64_t artPartLength(std::uint64_t fileSize, std::string_view tail)
{
    const auto recordStart = findRecordStart(tail);
    if (!recordStart) {
        return fileSize;
    }
    std::size_t artEnd = metadataStart(tail, *recordStart);
    if (artEnd > 0 && tail[artEnd - 1] == endOfFile) {
        --artEnd;
    }
    return fileSize - (tail.size() - artEnd);
}
