// A music module from any bytes: the XM layout check, then the module opening
// as the sound library does it, and a few rendered buffers when it opens.
#include "music/songdecoder.h"
#include "music/xmlayout.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

namespace {

constexpr int mixRate = 44100;
constexpr std::size_t bufferFrames = 1024;
constexpr int renderedBuffers = 4;

void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "fuzz_xmmodule: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::byte> bytes(reinterpret_cast<const std::byte*>(data), reinterpret_cast<const std::byte*>(data) + size);
    const auto declared = declaredXmSize(bytes);
    require(!declared || *declared <= bytes.size(), "a declared size past the end of the file");
    require(!declared || isCompleteXm(bytes), "a module whose parts fit was refused");
    const auto song = SongDecoder::openBytes(bytes);
    if (!song)
        return 0;
    require(isCompleteXm(bytes), "an incomplete XM module opened");
    require(hasXmOrderListInLimit(bytes), "an XM module with more than 256 orders opened");
    std::vector<float> buffer(2 * bufferFrames);
    for (int i = 0; i < renderedBuffers; ++i)
        song->render(mixRate, buffer.data(), bufferFrames);
    return 0;
}
