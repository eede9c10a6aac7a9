#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Files are read in chunks of this size: small next to the text kept, and
// within the processor cache.
constexpr std::size_t artTextChunkSize = 256 * 1024;

// The most memory, in bytes, that showing the text of a file of fileSize
// bytes takes: the program itself, and three times the file for the text
// (twice the file for a file of lone CRs) and its line index while they are
// built. The peaks of the five file shapes of bench/art (art_read_bench
// --peaks, load_vs_read, viewer-memory.sh) stay within it.
std::uint64_t artTextMemoryNeed(std::uint64_t fileSize);

// A file whose text needs more memory than is available.
struct ArtTooLarge {
    std::uint64_t need;
    std::uint64_t available;

    // Both figures in words: "it needs 3112 MiB of memory, 2048 MiB are available".
    std::string describe() const;
};

// Whether the regular file at path is too large to show with the memory
// available (bytes; nullopt: the system gives no figure, and any file is
// taken). Nothing for a file that fits or cannot be opened.
std::optional<ArtTooLarge> artFileTooLarge(const std::string& path, std::optional<std::uint64_t> available);

// The text the art area shows for the file at path (raw bytes, any
// encoding): lines ended by CR or CR LF, joined with CR LF (see LineJoiner),
// without a SAUCE record at the end. nullopt if the path is not a readable
// regular file, a read fails, or the text does not fit in memory: a file
// too large for the memory the system reports available is refused before
// it is read, and memory that runs out all the same ends the reading.
std::optional<std::string> readArtText(const std::string& path);

// The same text for a file whose bytes are already in memory.
std::string artTextOfBytes(std::string_view bytes);
