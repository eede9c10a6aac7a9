#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// One tracker module, decoded on demand into interleaved stereo float frames.
// The song repeats forever. Not thread-safe: callers serialise access.
class SongDecoder {
public:
    // Larger files are refused unread; real modules are far smaller.
    static constexpr std::size_t maxFileBytes = 64u << 20;

    // The song in path, or nullptr when the file is missing, empty, too
    // large, cut short or not a module the player can play.
    static std::unique_ptr<SongDecoder> openFile(const std::string& path);
    static std::unique_ptr<SongDecoder> openBytes(const std::vector<std::byte>& bytes);

    ~SongDecoder();
    SongDecoder(const SongDecoder&) = delete;
    SongDecoder& operator=(const SongDecoder&) = delete;

    // Moves playback back to the first row of the first order.
    void rewind();
    // Writes frames stereo frames (2 * frames floats, left then right) at
    // mixRate; silence where the song cannot be decoded.
    void render(int mixRate, float* interleavedStereo, std::size_t frames) noexcept;

private:
    struct Module;
    explicit SongDecoder(std::unique_ptr<Module> module);

    std::unique_ptr<Module> module_;
};
