#pragma once

#include <cstdint>
#include <memory>
#include <string>

class SoundEngine;

// The library's handle of a loaded song; 0 means no song.
using SongHandle = std::uint32_t;

// SoundLibrary: the five operations the viewer needs from a tracker-music
// library, over a SoundEngine (the engine that decodes and plays).
//
// Threads: every member is called on one thread, the user-interface thread.
// The engine may play on a thread of its own; that thread never calls back
// into the library.
//
// Failures: results follow the classic contract. FSOUND_Init and
// FMUSIC_PlaySong return false and FMUSIC_LoadSong returns song handle 0 when
// they fail; FMUSIC_StopSong and FSOUND_Close report nothing and are safe in
// every state, before FSOUND_Init and after any failure. None of the five
// throws: an exception from the engine is caught and counts as that call's
// failure. Only the constructor throws (std::invalid_argument, no engine).
//
// Songs: at most one is held; loading a song releases the previous one, and
// every load gives a new handle, so a handle from an earlier load is stale.
class SoundLibrary {
public:
    explicit SoundLibrary(std::unique_ptr<SoundEngine> engine);
    ~SoundLibrary();
    SoundLibrary(const SoundLibrary&) = delete;
    SoundLibrary& operator=(const SoundLibrary&) = delete;

    // Opens the audio output; true when it is open (also when it already was).
    bool FSOUND_Init(int mixRate, int maxSoftwareChannels, unsigned flags) noexcept;
    // Loads the module at path; its handle, or 0.
    SongHandle FMUSIC_LoadSong(const std::string& path) noexcept;
    // Starts the song from its beginning; false for a stale handle or no output.
    bool FMUSIC_PlaySong(SongHandle song) noexcept;
    // Silences the song; it stays loaded. A stale handle does nothing.
    void FMUSIC_StopSong(SongHandle song) noexcept;
    // Stops and releases the song and closes the output.
    void FSOUND_Close() noexcept;

private:
    bool isCurrentSong(SongHandle song) const;
    SongHandle issueHandle();

    std::unique_ptr<SoundEngine> engine_;
    bool deviceOpen_ = false;
    SongHandle currentSong_ = 0;
    SongHandle lastIssuedHandle_ = 0;
};
