/*
 * Makes the benchmark art files under /tmp and reads the process's memory figures from
 * /proc/self/status. benchArtFile names a file from its shape and size and reuses it when its size
 * already matches. Otherwise it builds the whole content in memory with shapeBlock and writes it.
 * shapeName indexes its list by the enum's value, and shapeNamed searches allArtShapes for the
 * name.
 */
#include "benchfiles.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int lineLength = 80;
constexpr char glyphs[] = "\xDB\xDB\xB0\xB1\xB2\xDC\xDF\xDD\xDE\xC4\xB3\xDA\xBF  ..::Quillfen";

std::vector<char> text80Block(std::size_t size)
{
    std::vector<char> block;
    block.reserve(size);
    // A fixed seed makes every run produce the same bytes, so a reused file equals a new one.
    std::uint32_t seed = 12345;
    // Only whole 82-byte lines are added and the rest is padded with spaces: 1 MiB holds 12 787
    // lines plus 42 spaces.
    while (block.size() + lineLength + 2 <= size) {
        for (int i = 0; i < lineLength; ++i) {
            seed = seed * 1664525u + 1013904223u;
            // The high bits choose the glyph, and sizeof - 1 leaves out the terminating NUL.
            block.push_back(glyphs[(seed >> 16) % (sizeof(glyphs) - 1)]);
        }
        block.push_back('\r');
        block.push_back('\n');
    }
    block.resize(size, ' ');
    return block;
}

// "X", then the filler repeated to the size.
std::vector<char> xThen(std::string_view filler, std::size_t size)
{
    std::vector<char> block;
    block.reserve(size);
    block.push_back('X');
    while (block.size() < size) {
        // The - 1 skips the leading X, so the filler starts at its first character; at an even
        // size, as every MiB size is, "\r\n" ends on a lone CR.
        block.push_back(filler[(block.size() - 1) % filler.size()]);
    }
    return block;
}

std::vector<char> shapeBlock(ArtShape shape, std::size_t size)
{
    switch (shape) {
    case ArtShape::text80:
        return text80Block(size);
    case ArtShape::oneLine:
        return std::vector<char>(size, '\xB1');
    case ArtShape::crOnly:
        return xThen("\r", size);
    case ArtShape::lfOnly:
        return xThen("\n", size);
    case ArtShape::crLfOnly:
        return xThen("\r\n", size);
    }
    return {};
}

long statusKiB(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string word;
    // The value follows its field name, as a count of KiB; -1 when the field or the file is
    // missing.
    while (status >> word) {
        if (word == field) {
            long kib = 0;
            status >> kib;
            return kib;
        }
    }
    return -1;
}

} // namespace

std::string_view shapeName(ArtShape shape)
{
    constexpr std::array<std::string_view, 5> names{"text80", "oneLine", "crOnly", "lfOnly", "crLfOnly"};
    return names[static_cast<std::size_t>(shape)];
}

std::optional<ArtShape> shapeNamed(std::string_view name)
{
    for (const ArtShape shape : allArtShapes) {
        if (shapeName(shape) == name) {
            return shape;
        }
    }
    return std::nullopt;
}

std::string benchArtFile(ArtShape shape, int mebibytes)
{
    const std::string path =
        "/tmp/orvelle-art-bench-" + std::string(shapeName(shape)) + "-" + std::to_string(mebibytes) + "MiB.asc";
    const auto size = static_cast<std::size_t>(mebibytes) << 20;
    std::error_code missing;
    // On a missing file file_size returns -1 and sets the error, so the file is written; any file
    // of the right size is reused whatever it holds.
    if (std::filesystem::file_size(path, missing) == size) {
        return path;
    }
    const std::vector<char> block = shapeBlock(shape, size);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // A failed write is only reported, and the path is still returned.
    if (!file || std::fwrite(block.data(), 1, block.size(), file) != block.size() || std::fclose(file) != 0) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
    }
    return path;
}

long residentKiB()
{
    return statusKiB("VmRSS:");
}

long peakResidentKiB()
{
    return statusKiB("VmHWM:");
}
