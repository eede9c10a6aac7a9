#include "music/openmptsdlengine.h"

#include "music/softlimit.h"
#include "music/songdecoder.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace {

// Holds the audio device lock for a scope, so the audio thread never sees a
// song half replaced. Without an open device there is no thread to keep out.
class AudioDeviceLock {
public:
    explicit AudioDeviceLock(SDL_AudioDeviceID device) : device_(device)
    {
        if (device_ != 0)
            SDL_LockAudioDevice(device_);
    }
    ~AudioDeviceLock()
    {
        if (device_ != 0)
            SDL_UnlockAudioDevice(device_);
    }
    AudioDeviceLock(const AudioDeviceLock&) = delete;
    AudioDeviceLock& operator=(const AudioDeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

constexpr int stereo = 2;

} // namespace

OpenMptSdlEngine::OpenMptSdlEngine() = default;

OpenMptSdlEngine::~OpenMptSdlEngine()
{
    close();
}

bool OpenMptSdlEngine::openDevice(int mixRate)
{
    if (deviceId_ != 0)
        return true;
    // SDL's own SIGINT and SIGTERM handlers would only queue an SDL quit
    // event that nobody reads; the program answers those signals itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    SDL_AudioSpec wanted{};
    wanted.freq = mixRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = stereo;
    wanted.samples = bufferFrames;
    wanted.callback = &OpenMptSdlEngine::fillAudio;
    wanted.userdata = this;
    // No allowed changes: SDL converts to whatever the hardware wants, so the
    // callback always receives float stereo at mixRate.
    SDL_AudioSpec obtained{};
    mixRate_ = mixRate;
    deviceId_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (deviceId_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(deviceId_, 0);
    return true;
}

bool OpenMptSdlEngine::load(const std::string& path)
{
    replaceSong(nullptr);
    auto song = SongDecoder::openFile(path);
    if (!song)
        return false;
    replaceSong(std::move(song));
    return true;
}

bool OpenMptSdlEngine::play()
{
    if (deviceId_ == 0 || !song_)
        return false;
    AudioDeviceLock lock(deviceId_);
    song_->rewind();
    playing_ = true;
    return true;
}

void OpenMptSdlEngine::stop()
{
    AudioDeviceLock lock(deviceId_);
    playing_ = false;
}

void OpenMptSdlEngine::close()
{
    if (deviceId_ != 0) {
        // Closing waits for the audio thread to finish, so no lock is needed after it.
        SDL_CloseAudioDevice(deviceId_);
        deviceId_ = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    playing_ = false;
    song_.reset();
}

bool OpenMptSdlEngine::isPlaying() const
{
    return playing_;
}

int OpenMptSdlEngine::loadedSongCount() const
{
    return song_ ? 1 : 0;
}

void OpenMptSdlEngine::fillAudio(void* engine, std::uint8_t* stream, int byteCount)
{
    const auto frames = static_cast<std::size_t>(byteCount) / (stereo * sizeof(float));
    static_cast<OpenMptSdlEngine*>(engine)->mix(reinterpret_cast<float*>(stream), frames);
}

// Runs on the audio thread, under the device lock.
void OpenMptSdlEngine::mix(float* interleavedStereo, std::size_t frames)
{
    if (playing_ && song_)
        song_->render(mixRate_, interleavedStereo, frames);
    else
        std::fill(interleavedStereo, interleavedStereo + stereo * frames, 0.0f);
    softLimit(interleavedStereo, stereo * frames);
}

// Swaps the song under the lock; the old one is freed after the lock is
// released, so the audio thread never waits for a module's destruction.
void OpenMptSdlEngine::replaceSong(std::unique_ptr<SongDecoder> song)
{
    std::unique_ptr<SongDecoder> previous;
    {
        AudioDeviceLock lock(deviceId_);
        previous = std::exchange(song_, std::move(song));
        playing_ = false;
    }
}
