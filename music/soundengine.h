#pragma once

#include <string>

// The engine under SoundLibrary: one audio output and at most one song.
// The program uses the libopenmpt/SDL2 engine; tests put a fake in its place.
class SoundEngine {
public:
    virtual ~SoundEngine() = default;

    // Opens the audio output at mixRate frames per second; false when no
    // device can be opened. Opening an open device keeps it and succeeds.
    virtual bool openDevice(int mixRate) = 0;
    // Releases the held song (stopping it), then loads path; false when
    // path is not a complete, playable module, in which case no song is held.
    virtual bool load(const std::string& path) = 0;
    // Starts the held song from its beginning; false without a song or device.
    virtual bool play() = 0;
    // Silences the held song; it stays loaded.
    virtual void stop() = 0;
    // Stops, releases the song and closes the device; safe to repeat.
    virtual void close() = 0;

    virtual bool isPlaying() const = 0;
    // Songs held in memory right now: 0 or 1.
    virtual int loadedSongCount() const = 0;
};
