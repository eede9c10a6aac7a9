#pragma once

#include "music/soundbackend.h"

#include <functional>
#include <memory>

// A sound engine made only when the music first needs it: opening the device
// or loading a song makes it, once. Until then, and for good when making it
// fails, it behaves as an engine without a device: nothing opens, loads or
// plays. The program starts its engine this way so that the engine's
// libraries are loaded after the splash window shows, not before.
class DeferredSoundBackend final : public SoundBackend {
public:
    using Maker = std::function<std::unique_ptr<SoundBackend>()>;

    explicit DeferredSoundBackend(Maker make);
    ~DeferredSoundBackend() override;

    bool openDevice(int mixRate) override;
    bool load(const std::string& path) override;
    bool play() override;
    void stop() override;
    void close() override;
    bool isPlaying() const override;
    int loadedSongCount() const override;

    // Whether the engine has been made (tests, and the start-up's order).
    bool engineMade() const { return engine_ != nullptr; }

private:
    SoundBackend* engine();

    Maker make_;
    std::unique_ptr<SoundBackend> engine_;
};
