#include "music/deferredsoundbackend.h"

#include <utility>

DeferredSoundBackend::DeferredSoundBackend(Maker make) : make_(std::move(make)) {}

DeferredSoundBackend::~DeferredSoundBackend() = default;

// Makes the engine on the first call; a failed attempt is not repeated.
SoundBackend* DeferredSoundBackend::engine()
{
    if (make_) {
        engine_ = std::exchange(make_, nullptr)();
    }
    return engine_.get();
}

bool DeferredSoundBackend::openDevice(int mixRate)
{
    SoundBackend* made = engine();
    return made && made->openDevice(mixRate);
}

bool DeferredSoundBackend::load(const std::string& path)
{
    SoundBackend* made = engine();
    return made && made->load(path);
}

// The calls below never make the engine: without one there is nothing to
// play, stop or close.
bool DeferredSoundBackend::play()
{
    return engine_ && engine_->play();
}

void DeferredSoundBackend::stop()
{
    if (engine_)
        engine_->stop();
}

void DeferredSoundBackend::close()
{
    if (engine_)
        engine_->close();
}

bool DeferredSoundBackend::isPlaying() const
{
    return engine_ && engine_->isPlaying();
}

int DeferredSoundBackend::loadedSongCount() const
{
    return engine_ ? engine_->loadedSongCount() : 0;
}
