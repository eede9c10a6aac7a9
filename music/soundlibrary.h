#pragma once

#include <cstdint>
#include <memory>
#include <string>

class SoundBackend;

// The library's handle of a loaded song; 0 means no song.
using SongHandle = std::uint32_t;

// The five operations the viewer needs from a tracker-music library. Results
// follow the classic contract: truth values, and song handle 0 for failure.
// At most one song is held: loading a song releases the previous one.
class SoundLibrary {
public:
    explicit SoundLibrary(std::unique_ptr<SoundBackend> backend);
    ~SoundLibrary();
    SoundLibrary(const SoundLibrary&) = delete;
    SoundLibrary& operator=(const SoundLibrary&) = delete;

    bool FSOUND_Init(int mixRate, int maxSoftwareChannels, unsigned flags);
    SongHandle FMUSIC_LoadSong(const std::string& path);
    bool FMUSIC_PlaySong(SongHandle song);
    void FMUSIC_StopSong(SongHandle song);
    void FSOUND_Close();

private:
    bool isCurrentSong(SongHandle song) const;
    SongHandle issueHandle();

    std::unique_ptr<SoundBackend> backend_;
    bool deviceOpen_ = false;
    SongHandle currentSong_ = 0;
    SongHandle lastIssuedHandle_ = 0;
};
