#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A text split into lines at CR LF only (a lone CR or LF belongs to its line).
// An empty text has no lines; otherwise a text ending in CR LF has an empty
// last line.
//
// The index is small next to the text whatever its shape: it keeps one
// checkpoint (a line number and a byte offset inside or at the start of that
// line) every checkpointLines lines, and another wherever checkpointBytes
// have passed without one, even in the middle of a line. A line's start and
// end are found by a binary search and a scan shorter than checkpointBytes.
class ArtLines {
public:
    static constexpr std::int64_t checkpointLines = 32;
    static constexpr std::int64_t checkpointBytes = 4096;

    ArtLines() = default;
    // Shares the text; null is an empty text.
    explicit ArtLines(std::shared_ptr<const std::string> text);

    const std::string& text() const;

    std::int64_t count() const { return count_; }
    // Line index, 0 <= index < count(); any other index is a caller's fault,
    // which an assertion stops in builds without NDEBUG.
    std::string_view line(std::int64_t index) const;
    std::int64_t longest() const { return longest_; }

private:
    struct Checkpoint {
        std::int64_t line;
        std::int64_t offset;
    };

    void index();
    std::int64_t lineStart(std::int64_t index) const;
    std::int64_t lineEnd(std::int64_t index, std::int64_t start) const;

    std::shared_ptr<const std::string> text_;
    std::vector<Checkpoint> checkpoints_;
    std::int64_t count_ = 0;
    std::int64_t longest_ = 0;
};
