#include "benchfiles.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr int lineLength = 80;
constexpr char glyphs[] = "\xDB\xDB\xB0\xB1\xB2\xDC\xDF\xDD\xDE\xC4\xB3\xDA\xBF  ..::Quillfen";

std::vector<char> artBlock(std::size_t size)
{
    std::vector<char> block;
    block.reserve(size);
    std::uint32_t seed = 12345;
    while (block.size() + lineLength + 2 <= size) {
        for (int i = 0; i < lineLength; ++i) {
            seed = seed * 1664525u + 1013904223u;
            block.push_back(glyphs[(seed >> 16) % (sizeof(glyphs) - 1)]);
        }
        block.push_back('\r');
        block.push_back('\n');
    }
    block.resize(size, ' ');
    return block;
}

long statusKiB(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string word;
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

std::string benchArtFile(int mebibytes)
{
    const std::string path = "/tmp/orvelle-art-bench-" + std::to_string(mebibytes) + "MiB.asc";
    const auto size = static_cast<std::size_t>(mebibytes) << 20;
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && static_cast<std::size_t>(info.st_size) == size) {
        return path;
    }
    const std::vector<char> block = artBlock(size);
    std::FILE* file = std::fopen(path.c_str(), "wb");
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
