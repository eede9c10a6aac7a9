#include "music/xmlayout.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr char signature[] = "Extended Module: ";
constexpr std::size_t signatureLength = sizeof(signature) - 1;
constexpr std::size_t versionOffset = 58;
constexpr std::size_t headerSizeOffset = 60;
constexpr unsigned supportedVersion = 0x0104;
constexpr std::size_t instrumentSampleCountOffset = 27;
constexpr std::size_t instrumentSampleHeaderSizeOffset = 29;
constexpr std::size_t sampleReservedOffset = 17;
constexpr unsigned adpcmMarker = 0xAD;

// Little-endian reads that report a read past the end as nothing.
class LayoutReader {
public:
    explicit LayoutReader(std::span<const std::byte> bytes) : bytes_(bytes) {}

    std::optional<std::uint32_t> read(std::uint64_t offset, int width) const
    {
        if (offset + static_cast<std::uint64_t>(width) > bytes_.size())
            return std::nullopt;
        std::uint32_t value = 0;
        for (int i = width - 1; i >= 0; --i)
            value = (value << 8) | std::to_integer<std::uint32_t>(bytes_[offset + i]);
        return value;
    }

private:
    std::span<const std::byte> bytes_;
};

// Sample data of an instrument: FT2 stores each sample's length in bytes;
// ModPlug's ADPCM samples hold a 16-byte table and 4 bits per sample.
std::optional<std::uint64_t> sampleDataSize(const LayoutReader& in, std::uint64_t header,
                                             std::uint32_t samples, std::uint32_t headerSize)
{
    std::uint64_t total = 0;
    for (std::uint32_t i = 0; i < samples; ++i) {
        const std::uint64_t at = header + std::uint64_t{i} * headerSize;
        const auto length = in.read(at, 4);
        const auto reserved = in.read(at + sampleReservedOffset, 1);
        if (!length || !reserved)
            return std::nullopt;
        total += *reserved == adpcmMarker ? (*length + 1) / 2 + 16 : *length;
    }
    return total;
}

std::optional<std::uint64_t> skipPatterns(const LayoutReader& in, std::uint64_t at, std::uint32_t count)
{
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto headerSize = in.read(at, 4);
        const auto packedSize = in.read(at + 7, 2);
        if (!headerSize || !packedSize)
            return std::nullopt;
        at += *headerSize + *packedSize;
    }
    return at;
}

std::optional<std::uint64_t> skipInstruments(const LayoutReader& in, std::uint64_t at, std::uint32_t count)
{
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto headerSize = in.read(at, 4);
        const auto samples = in.read(at + instrumentSampleCountOffset, 2);
        if (!headerSize || !samples)
            return std::nullopt;
        if (*samples == 0) {
            at += std::max<std::uint32_t>(*headerSize, instrumentSampleCountOffset + 2);
            continue;
        }
        const auto sampleHeaderSize = in.read(at + instrumentSampleHeaderSizeOffset, 4);
        if (!sampleHeaderSize)
            return std::nullopt;
        at += *headerSize;
        const auto data = sampleDataSize(in, at, *samples, *sampleHeaderSize);
        if (!data)
            return std::nullopt;
        at += std::uint64_t{*samples} * *sampleHeaderSize + *data;
    }
    return at;
}

} // namespace

bool hasXmSignature(std::span<const std::byte> bytes)
{
    return bytes.size() >= signatureLength
        && std::memcmp(bytes.data(), signature, signatureLength) == 0;
}

std::optional<std::size_t> declaredXmSize(std::span<const std::byte> bytes)
{
    const LayoutReader in(bytes);
    const auto version = in.read(versionOffset, 2);
    const auto headerSize = in.read(headerSizeOffset, 4);
    const auto patterns = in.read(headerSizeOffset + 10, 2);
    const auto instruments = in.read(headerSizeOffset + 12, 2);
    if (!hasXmSignature(bytes) || version != supportedVersion || !headerSize || !patterns || !instruments)
        return std::nullopt;
    const auto afterPatterns = skipPatterns(in, headerSizeOffset + *headerSize, *patterns);
    if (!afterPatterns)
        return std::nullopt;
    const auto end = skipInstruments(in, *afterPatterns, *instruments);
    if (!end)
        return std::nullopt;
    return static_cast<std::size_t>(*end);
}

bool isCompleteXm(std::span<const std::byte> bytes)
{
    // Other formats and older XM versions are left to the module player.
    if (!hasXmSignature(bytes) || LayoutReader(bytes).read(versionOffset, 2) != supportedVersion)
        return true;
    const auto declared = declaredXmSize(bytes);
    return declared && *declared <= bytes.size();
}
