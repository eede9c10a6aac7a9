#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Files are read in chunks of this size: small next to the text kept, and
// within the processor cache.
constexpr std::size_t artTextChunkSize = 256 * 1024;

// The text the art area shows for the file at path (raw bytes, any
// encoding): lines ended by CR or CR LF, joined with CR LF (see LineJoiner),
// without a SAUCE record at the end. nullopt if the path is not a readable
// regular file, a read fails or the text does not fit in memory.
std::optional<std::string> readArtText(const std::string& path);

// The same text for a file whose bytes are already in memory.
std::string artTextOfBytes(std::string_view bytes);
