#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Builds the art area's text from a file's bytes, fed in chunks of any size.
// A line ends at CR or CR LF (a lone LF is an ordinary byte); the last line
// ends at the end of the input. Lines are joined with CR LF, except that
// empty lines before the first non-empty one are dropped, and a line end
// right before the end of the input starts no further line.
//
// Put the other way round, the text is the input itself with three changes:
// the line ends before the first non-empty line are dropped, a lone CR
// becomes CR LF, and a final line end is dropped. So the input is read
// straight into the text (appendSpace, then joinAppended) and only those
// changes are made in place, each chunk while it is still in the cache.
class LineJoiner {
public:
    // inputSize: how many bytes will be fed. Room for the largest text they
    // can make is reserved at once, so the text never moves while it grows.
    explicit LineJoiner(std::size_t inputSize);

    // Copies a chunk in and joins it.
    void feed(std::string_view chunk);

    // Room for the next count bytes of input at the text's end, valid until
    // the next call; joinAppended(got) then joins the first got of them.
    char* appendSpace(std::size_t count);
    void joinAppended(std::size_t got);

    // The text; call once all input is fed.
    std::string take();

    // Each input byte makes at most two bytes of text (a lone CR becomes CR LF).
    static constexpr std::size_t largestGrowth = 2;

private:
    bool dropLeadingLineEnds();
    void expandLoneCrs(std::size_t from);

    std::string text_;
    std::size_t appendedAt_ = 0; // where the bytes of appendSpace begin
    bool started_ = false;       // a non-empty line has been kept
    bool afterCr_ = false;       // before that: the last byte dropped was a CR
    bool crHeld_ = false;        // the text ends in a CR whose next byte is not yet known
};
