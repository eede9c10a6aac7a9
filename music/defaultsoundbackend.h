#pragma once

#include <memory>

class SoundBackend;

// The sound engine the program plays its music with (libopenmpt and SDL2).
std::unique_ptr<SoundBackend> makeDefaultSoundBackend();
