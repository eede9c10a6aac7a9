#pragma once

#include "music/soundengine.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class SongDecoder;

// The program's sound engine: libopenmpt decodes the song, SDL2 plays it.
// SDL calls fillAudio on its own audio thread with the device lock held;
// every change to the song or to playing_ takes the same lock.
class OpenMptSdlEngine : public SoundEngine {
public:
    // Frames per audio callback: about 93 ms at 44.1 kHz. The audio thread
    // wakes once per buffer, and each wake-up costs nearly as much as the
    // decoding: larger buffers save CPU but delay a stop and closing the
    // device, which waits for up to three buffers (about 280 ms here; the
    // main window leaves the screen before that wait).
    static constexpr int bufferFrames = 4096;

    OpenMptSdlEngine();
    ~OpenMptSdlEngine() override;
    OpenMptSdlEngine(const OpenMptSdlEngine&) = delete;
    OpenMptSdlEngine& operator=(const OpenMptSdlEngine&) = delete;

    bool openDevice(int mixRate) override;
    bool load(const std::string& path) override;
    bool play() override;
    void stop() override;
    void close() override;
    bool isPlaying() const override;
    int loadedSongCount() const override;

private:
    static void fillAudio(void* engine, std::uint8_t* stream, int byteCount);
    void mix(float* interleavedStereo, std::size_t frames);
    void replaceSong(std::unique_ptr<SongDecoder> song);

    std::uint32_t deviceId_ = 0;
    int mixRate_ = 0;
    std::unique_ptr<SongDecoder> song_;
    bool playing_ = false;
};
