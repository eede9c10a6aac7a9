#pragma once

#include <cstdint>
#include <string_view>

// Art files may end with a SAUCE metadata record: 128 bytes starting with
// "SAUCE00", optionally preceded by a "COMNT" block of comment lines and by an
// end-of-file mark 0x1A. None of it belongs to the art. Tools that strip NUL
// bytes damage the record (it shrinks to about 100 bytes); such metadata is
// known by a 0x1A followed by "SAUCE00" or "COMNT" close to the end of the file.

// The most bytes at the end of a file that can hold that metadata (255
// comment lines, the record and a line end after it). Pass at least this many
// of the file's last bytes (or the whole file if it is shorter) as the tail.
constexpr std::size_t sauceMaxTail = 1 + 5 + 64 * 255 + 128 + 2;

// The length of the art part of a file of fileSize bytes whose last bytes
// are tail: the file size when no SAUCE metadata ends the file, otherwise the
// offset of the 0x1A (or of the metadata itself) before an intact record and
// its comments, or of a 0x1A directly followed by "SAUCE00" or "COMNT" when
// no more follows it than a record, its comment block (as many lines as an
// intact record announces, else the most there can be) and a line end.
std::uint64_t artPartLength(std::uint64_t fileSize, std::string_view tail);
