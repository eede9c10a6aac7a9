#pragma once

#include <cstdint>
#include <string_view>

// Art files may end with a SAUCE metadata record: 128 bytes starting with
// "SAUCE00", optionally preceded by a "COMNT" block of comment lines and by an
// end-of-file mark 0x1A. None of it belongs to the art.

// The most bytes at the end of a file that can hold that metadata (255
// comment lines, the record and a line end after it). Pass at least this many
// of the file's last bytes (or the whole file if it is shorter) as the tail.
constexpr std::size_t sauceMaxTail = 1 + 5 + 64 * 255 + 128 + 2;

// The length of the art part of a file of fileSize bytes whose last bytes
// are tail: the file size when no SAUCE record ends the file, otherwise the
// offset of the 0x1A (or of the metadata itself) before the record.
std::uint64_t artPartLength(std::uint64_t fileSize, std::string_view tail);
