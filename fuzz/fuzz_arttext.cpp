// The art text loading over any bytes as a file's content: the SAUCE cut on
// the file's tail, then the line rule fed in chunks whose sizes come from the
// input itself, so lines and CR LF pairs are split at every kind of place.
// The joined text must equal a second, naive implementation of the rule.
// The line index (ArtLines) over the joined text, and over the raw art with
// its lone CRs and LFs, must give the lines of a naive split at CR LF.
#include "art/artlines.h"
#include "art/linejoiner.h"
#include "art/sauce.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "fuzz_arttext: %s\n", what);
        std::abort();
    }
}

// The line rule written the plain way: split at CR or CR LF (a lone LF is an
// ordinary byte), no further line after a final line end, drop the empty
// lines before the first non-empty one, join with CR LF.
std::string naiveLineRule(std::string_view art)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < art.size(); ++i) {
        if (art[i] != '\r') {
            line += art[i];
            continue;
        }
        lines.push_back(line);
        line.clear();
        if (i + 1 < art.size() && art[i + 1] == '\n')
            ++i;
    }
    if (!line.empty())
        lines.push_back(line);
    const auto firstText = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return !l.empty(); });
    std::string text;
    for (auto it = firstText; it != lines.end(); ++it)
        text += (it == firstText ? "" : "\r\n") + *it;
    return text;
}

// The line joiner's text for art fed in chunks of 1 to 32 bytes: each
// chunk's size is set by the byte it starts with.
std::string joinInChunks(std::string_view art)
{
    LineJoiner joiner(art.size());
    for (std::size_t at = 0; at < art.size();) {
        const std::size_t size = std::min<std::size_t>(1 + static_cast<unsigned char>(art[at]) % 32, art.size() - at);
        joiner.feed(art.substr(at, size));
        at += size;
    }
    return joiner.take();
}

// The art part as the loader finds it: from the file's size and its last bytes.
std::string_view artPart(std::string_view file)
{
    const std::string_view tail = file.substr(file.size() - std::min(file.size(), sauceMaxTail));
    const std::uint64_t length = artPartLength(file.size(), tail);
    require(length <= file.size() && length >= file.size() - tail.size(), "the art part lies outside the tail");
    const bool namesMetadata = tail.find("SAUCE00") != std::string_view::npos || tail.find("COMNT") != std::string_view::npos;
    require(namesMetadata || length == file.size(), "a file without metadata lost bytes");
    return file.substr(0, static_cast<std::size_t>(length));
}

// The lines of text split at every CR LF; an empty text has none.
std::vector<std::string_view> naiveLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    if (text.empty())
        return lines;
    std::size_t start = 0;
    for (std::size_t pair; (pair = text.find("\r\n", start)) != std::string_view::npos; start = pair + 2)
        lines.push_back(text.substr(start, pair - start));
    lines.push_back(text.substr(start));
    return lines;
}

// Every line the index gives, its count and its longest line, against the naive split.
void checkLineIndex(std::string text)
{
    const auto shared = std::make_shared<const std::string>(std::move(text));
    const ArtLines lines(shared);
    const std::vector<std::string_view> expected = naiveLines(*shared);
    require(lines.count() == static_cast<std::int64_t>(expected.size()), "the line index counts other lines");
    std::size_t longest = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        require(lines.line(static_cast<std::int64_t>(i)) == expected[i], "the line index gives another line");
        longest = std::max(longest, expected[i].size());
    }
    require(lines.longest() == static_cast<std::int64_t>(longest), "the line index gives another longest line");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const std::string_view art = artPart(file);
    std::string joined = joinInChunks(art);
    require(joined == naiveLineRule(art), "the line joiner differs from the naive line rule");
    checkLineIndex(std::move(joined));
    checkLineIndex(std::string(art));
    return 0;
}
