#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

// Builds the art area's text from a file's bytes, fed in chunks of any size.
// A line ends at CR or CR LF (a lone LF is an ordinary byte); the last line
// ends at the end of the input. Lines are joined with CR LF, except that
// empty lines before the first non-empty one are dropped, and a line end
// right before the end of the input starts no further line.
class LineJoiner {
public:
    // inputSize: how many bytes will be fed. Room for the largest text they
    // can make is reserved at once, so the text never moves while it grows.
    explicit LineJoiner(std::size_t inputSize);

    void feed(std::string_view chunk);

    // The text so far; call once all input is fed.
    std::string take() { return std::move(text_); }

    // Each input byte makes at most two bytes of text (a lone CR becomes CR LF).
    static constexpr std::size_t largestGrowth = 2;

private:
    void appendRun(const char* begin, const char* end);
    void endLine();

    std::string text_;
    bool started_ = false;          // a non-empty line has been kept
    bool separatorPending_ = false; // a line ended; the next line adds CR LF
    bool afterCr_ = false;          // the last byte was a CR (an LF next is its pair)
};
