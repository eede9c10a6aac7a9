#include "music/soundlibrary.h"

#include "music/soundengine.h"

#include <stdexcept>

namespace {

// Mix rates outside this range are refused rather than passed to the device.
constexpr int minMixRate = 4000;
constexpr int maxMixRate = 192000;

} // namespace

SoundLibrary::SoundLibrary(std::unique_ptr<SoundEngine> engine)
    : engine_(std::move(engine))
{
    if (!engine_)
        throw std::invalid_argument("SoundLibrary needs a sound engine");
}

SoundLibrary::~SoundLibrary()
{
    FSOUND_Close();
}

// The channel count and flags are accepted for the classic signature only:
// the module player mixes every channel of the song itself.
bool SoundLibrary::FSOUND_Init(int mixRate, int, unsigned) noexcept
{
    if (deviceOpen_)
        return true;
    if (mixRate < minMixRate || mixRate > maxMixRate)
        return false;
    try {
        deviceOpen_ = engine_->openDevice(mixRate);
    } catch (...) {
        deviceOpen_ = false;
    }
    return deviceOpen_;
}

SongHandle SoundLibrary::FMUSIC_LoadSong(const std::string& path) noexcept
{
    // The previous song is released by the load, whatever its outcome,
    // so its handle goes stale now.
    currentSong_ = 0;
    try {
        if (path.empty() || !engine_->load(path))
            return 0;
    } catch (...) {
        return 0;
    }
    currentSong_ = issueHandle();
    return currentSong_;
}

bool SoundLibrary::FMUSIC_PlaySong(SongHandle song) noexcept
{
    if (!isCurrentSong(song) || !deviceOpen_)
        return false;
    try {
        return engine_->play();
    } catch (...) {
        return false;
    }
}

void SoundLibrary::FMUSIC_StopSong(SongHandle song) noexcept
{
    if (!isCurrentSong(song))
        return;
    try {
        engine_->stop();
    } catch (...) {
    }
}

void SoundLibrary::FSOUND_Close() noexcept
{
    try {
        engine_->close();
    } catch (...) {
    }
    deviceOpen_ = false;
    currentSong_ = 0;
}

bool SoundLibrary::isCurrentSong(SongHandle song) const
{
    return song != 0 && song == currentSong_;
}

// Every load gets a fresh handle, so a handle kept from an earlier load
// never names the song loaded after it. 0 is skipped when the count wraps.
SongHandle SoundLibrary::issueHandle()
{
    ++lastIssuedHandle_;
    if (lastIssuedHandle_ == 0)
        ++lastIssuedHandle_;
    return lastIssuedHandle_;
}
