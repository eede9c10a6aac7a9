/*
 * Reads a file's art text in three steps: refuse it when its memory need exceeds what the system
 * reports, find the length of the art part from the file's last bytes, then read that many bytes
 * in chunks into a LineJoiner that joins the lines as they arrive. artFileTooLarge makes only the
 * first check; artTextOfBytes does the last two on bytes already in memory.
 */
#include "art/arttext.h"

#include "art/linejoiner.h"
#include "art/sauce.h"
#include "platform/regularfile.h"
#include "platform/systemmemory.h"

#include <algorithm>
#include <new>
#include <stdexcept>

namespace {

std::optional<ArtTooLarge> tooLarge(std::uint64_t fileSize, std::optional<std::uint64_t> available)
{
    const std::uint64_t need = artTextMemoryNeed(fileSize);
    // No figure from the system means any file is taken.
    if (!available || need <= *available)
        return std::nullopt;
    return ArtTooLarge{need, *available};
}

// The length of the file's art part, judged from its last bytes.
std::optional<std::uint64_t> artLength(const RegularFile& file)
{
    const std::uint64_t tailSize = std::min<std::uint64_t>(file.size(), sauceMaxTail);
    std::string tail(static_cast<std::size_t>(tailSize), '\0');
    // The tail is at most sauceMaxTail bytes from the end; a file smaller than that is read whole.
    const auto got = file.readAt(file.size() - tailSize, tail.data(), tail.size());
    if (!got)
        return std::nullopt;
    tail.resize(*got);
    // A short read puts the end where the read stopped, so the art length is judged against the
    // bytes actually seen.
    return artPartLength(file.size() - tailSize + *got, tail);
}

// Reads the first length bytes straight into the line joiner's text, a
// chunk at a time, and joins each chunk while it is in the cache.
std::optional<std::string> joinLines(const RegularFile& file, std::uint64_t length)
{
    LineJoiner joiner(static_cast<std::size_t>(length));
    std::uint64_t offset = 0;
    while (offset < length) {
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(artTextChunkSize, length - offset));
        // The chunk goes straight into space the joiner reserved, with no copy in between.
        const auto got = file.readAt(offset, joiner.appendSpace(want), want);
        if (!got)
            return std::nullopt;
        joiner.joinAppended(*got);
        if (*got < want)
            break; // the file became shorter while being read
        offset += want;
    }
    return joiner.take();
}

} // namespace

std::uint64_t artTextMemoryNeed(std::uint64_t fileSize)
{
    constexpr std::uint64_t program = 40 << 20;
    constexpr std::uint64_t perByte = 3;
    // Capping the file size keeps program + 3 x size within 64 bits.
    constexpr std::uint64_t largest = (UINT64_MAX - program) / perByte;
    // A 1 GiB file needs 40 + 3 x 1024 = 3112 MiB.
    return program + perByte * std::min(fileSize, largest);
}

std::string ArtTooLarge::describe() const
{
    constexpr std::uint64_t mebibyte = 1 << 20;
    // The need is rounded up to whole MiB and the available memory rounded down, so a refusal
    // never reads as a fit.
    return "it needs " + std::to_string((need + mebibyte - 1) / mebibyte) + " MiB of memory, " +
           std::to_string(available / mebibyte) + " MiB are available";
}

std::optional<ArtTooLarge> artFileTooLarge(const std::string& path, std::optional<std::uint64_t> available)
{
    const auto file = RegularFile::open(path);
    if (!file)
        return std::nullopt;
    return tooLarge(file->size(), available);
}

std::optional<std::string> readArtText(const std::string& path)
{
    const auto file = RegularFile::open(path, RegularFile::Access::sequential);
    if (!file || tooLarge(file->size(), availableMemory()))
        return std::nullopt;
    const auto length = artLength(*file);
    if (!length)
        return std::nullopt;
    try {
        return joinLines(*file, *length);
    } catch (const std::bad_alloc&) {
        return std::nullopt; // a file larger than the memory left is unreadable, not fatal
    } catch (const std::length_error&) {
        return std::nullopt;
    }
}

std::string artTextOfBytes(std::string_view bytes)
{
    const std::size_t tailSize = std::min(bytes.size(), sauceMaxTail);
    const auto length = static_cast<std::size_t>(artPartLength(bytes.size(), bytes.substr(bytes.size() - tailSize)));
    LineJoiner joiner(length);
    joiner.feed(bytes.substr(0, length));
    return joiner.take();
}
