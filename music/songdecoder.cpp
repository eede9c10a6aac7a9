#include "music/songdecoder.h"

#include "music/xmlayout.h"
#include "platform/regularfile.h"

#include <libopenmpt/libopenmpt.hpp>

#include <algorithm>
#include <cstdint>
#include <ostream>

// The module with its own log stream, which swallows everything: the
// player's warnings are of no use to a viewer's user. The stream is
// declared first because the module writes to it until it is destroyed.
struct SongDecoder::Module {
    explicit Module(const std::vector<std::byte>& bytes) : song(bytes, quietLog) {}

    std::ostream quietLog{nullptr};
    openmpt::module song;
};

namespace {

// The whole file, or nothing when it is not a readable regular file, is
// over the limit or ends early while being read.
std::vector<std::byte> readWholeFile(const std::string& path, std::size_t limit)
{
    const auto file = RegularFile::open(path);
    if (!file || file->size() == 0 || file->size() > limit)
        return {};
    std::vector<std::byte> bytes(static_cast<std::size_t>(file->size()));
    const auto got = file->readAt(0, reinterpret_cast<char*>(bytes.data()), bytes.size());
    if (!got || *got != bytes.size())
        return {};
    return bytes;
}

bool looksLikeModule(const std::vector<std::byte>& bytes)
{
    return openmpt::probe_file_header(openmpt::probe_file_header_flags_default2, bytes.data(), bytes.size())
               == openmpt::probe_file_header_result_success
        && isCompleteXm(bytes) && hasXmOrderListInLimit(bytes);
}

bool hasMusic(const openmpt::module& song)
{
    return song.get_num_orders() > 0 && song.get_num_patterns() > 0;
}

} // namespace

std::unique_ptr<SongDecoder> SongDecoder::openFile(const std::string& path)
{
    return openBytes(readWholeFile(path, maxFileBytes));
}

std::unique_ptr<SongDecoder> SongDecoder::openBytes(const std::vector<std::byte>& bytes)
{
    if (bytes.empty() || bytes.size() > maxFileBytes || !looksLikeModule(bytes))
        return nullptr;
    try {
        auto module = std::make_unique<Module>(bytes);
        if (!hasMusic(module->song))
            return nullptr;
        module->song.set_repeat_count(-1);
        return std::unique_ptr<SongDecoder>(new SongDecoder(std::move(module)));
    } catch (const std::exception&) {
        // openmpt::exception and allocation failures alike mean "not playable".
        return nullptr;
    }
}

SongDecoder::SongDecoder(std::unique_ptr<Module> module) : module_(std::move(module)) {}

SongDecoder::~SongDecoder() = default;

void SongDecoder::rewind()
{
    module_->song.set_position_order_row(0, 0);
}

// Never throws: it runs on the audio thread. What cannot be decoded is silence.
void SongDecoder::render(int mixRate, float* interleavedStereo, std::size_t frames) noexcept
{
    std::size_t done = 0;
    try {
        while (done < frames) {
            const std::size_t got = module_->song.read_interleaved_stereo(mixRate, frames - done, interleavedStereo + 2 * done);
            if (got == 0)
                break;
            done += got;
        }
    } catch (const std::exception&) {
        // fall through to silence for the rest of the buffer
    }
    std::fill(interleavedStereo + 2 * done, interleavedStereo + 2 * frames, 0.0f);
}
