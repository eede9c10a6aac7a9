#include "music/xmlayout.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr char signature[] = "Extended Module: ";
constexpr std::size_t signatureLength = sizeof(signature) - 1;
constexpr std::size_t versionOffset = 58;
constexpr std::size_t headerSizeOffset = 60;
constexpr std::size_t songLengthOffset = 64;
constexpr std::size_t patternCountOffset = 70;
constexpr std::size_t instrumentCountOffset = 72;
constexpr unsigned supportedVersion = 0x0104;
constexpr std::uint32_t maxSongLength = 256;

// Sizes of the fixed part of each header, counted from its size field: a
// header that claims less cannot hold the fields read from it. Since every
// part is at least this long, the loops below take at most one step per
// few bytes of the file, whatever its counts claim.
constexpr std::uint32_t songHeaderFixedSize = 20;       // size field to BPM, before the order table
constexpr std::uint32_t patternHeaderFixedSize = 9;     // size, packing, rows, packed size
constexpr std::uint32_t instrumentHeaderFixedSize = 29; // size, name, type, sample count
constexpr std::uint32_t sampledInstrumentFixedSize = 33; // ... and the sample header size
constexpr std::uint32_t sampleHeaderFixedSize = 40;     // lengths, volume to reserved, name

constexpr std::size_t patternPackedSizeOffset = 7;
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
        if (!holds(offset, static_cast<std::uint64_t>(width)))
            return std::nullopt;
        std::uint32_t value = 0;
        for (int i = width - 1; i >= 0; --i)
            value = (value << 8) | std::to_integer<std::uint32_t>(bytes_[offset + i]);
        return value;
    }

    // True when the count bytes from offset are all in the file.
    bool holds(std::uint64_t offset, std::uint64_t count) const
    {
        return offset <= bytes_.size() && count <= bytes_.size() - offset;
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
        total += *reserved == adpcmMarker ? (std::uint64_t{*length} + 1) / 2 + 16 : *length;
    }
    return total;
}

// Where the part after the pattern at at starts.
std::optional<std::uint64_t> skipPattern(const LayoutReader& in, std::uint64_t at)
{
    const auto headerSize = in.read(at, 4);
    const auto packedSize = in.read(at + patternPackedSizeOffset, 2);
    if (!headerSize || !packedSize || *headerSize < patternHeaderFixedSize)
        return std::nullopt;
    return at + *headerSize + *packedSize;
}

// Where the part after the instrument at at starts: its header, then all its
// sample headers, then all their data.
std::optional<std::uint64_t> skipInstrument(const LayoutReader& in, std::uint64_t at)
{
    const auto headerSize = in.read(at, 4);
    const auto samples = in.read(at + instrumentSampleCountOffset, 2);
    if (!headerSize || !samples || *headerSize < instrumentHeaderFixedSize)
        return std::nullopt;
    if (*samples == 0)
        return at + *headerSize;
    const auto sampleHeaderSize = in.read(at + instrumentSampleHeaderSizeOffset, 4);
    if (*headerSize < sampledInstrumentFixedSize || !sampleHeaderSize || *sampleHeaderSize < sampleHeaderFixedSize)
        return std::nullopt;
    const std::uint64_t sampleHeaders = at + *headerSize;
    const std::uint64_t sampleHeadersSize = std::uint64_t{*samples} * *sampleHeaderSize;
    // Checked before the loop, so a count the file cannot hold costs nothing.
    if (!in.holds(sampleHeaders, sampleHeadersSize))
        return std::nullopt;
    const auto data = sampleDataSize(in, sampleHeaders, *samples, *sampleHeaderSize);
    if (!data)
        return std::nullopt;
    return sampleHeaders + sampleHeadersSize + *data;
}

// Steps over count parts from at with skipPart; nothing as soon as a part is
// refused or starts or ends past the end of the file.
template <typename SkipPart>
std::optional<std::uint64_t> skipParts(const LayoutReader& in, std::uint64_t at, std::uint32_t count, SkipPart skipPart)
{
    if (!in.holds(at, 0))
        return std::nullopt;
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto next = skipPart(in, at);
        if (!next || !in.holds(*next, 0))
            return std::nullopt;
        at = *next;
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
    const auto patterns = in.read(patternCountOffset, 2);
    const auto instruments = in.read(instrumentCountOffset, 2);
    if (!hasXmSignature(bytes) || version != supportedVersion || !headerSize || !patterns || !instruments
        || *headerSize < songHeaderFixedSize)
        return std::nullopt;
    const auto afterPatterns = skipParts(in, headerSizeOffset + *headerSize, *patterns, skipPattern);
    if (!afterPatterns)
        return std::nullopt;
    const auto end = skipParts(in, *afterPatterns, *instruments, skipInstrument);
    if (!end)
        return std::nullopt;
    return static_cast<std::size_t>(*end);
}

bool isCompleteXm(std::span<const std::byte> bytes)
{
    // Other formats and older XM versions are left to the module player.
    if (!hasXmSignature(bytes) || LayoutReader(bytes).read(versionOffset, 2) != supportedVersion)
        return true;
    return declaredXmSize(bytes).has_value();
}

bool hasXmOrderListInLimit(std::span<const std::byte> bytes)
{
    if (!hasXmSignature(bytes))
        return true;
    const auto songLength = LayoutReader(bytes).read(songLengthOffset, 2);
    return !songLength || *songLength <= maxSongLength;
}
