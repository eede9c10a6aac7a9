// What the main window's load handler spends on the music: the sound system
// started, the pack's module loaded and started, through the real engine.
// SDL's dummy driver stands in for a sound card, so the figure is the
// program's own cost, not a device's.
#include "music/openmptsdlengine.h"
#include "music/soundengine.h"
#include "music/soundlibrary.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

std::string modulePath()
{
    const char* sourceDir = std::getenv("ORVELLE_SOURCE_DIR");
    return sourceDir ? std::string(sourceDir) + "/pack/k-moor.XM" : std::string(ORVELLE_PACK_MODULE);
}

void startMusicAtLoad(benchmark::State& state)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (auto _ : state) {
        SoundLibrary sound(std::make_unique<OpenMptSdlEngine>());
        const bool started = sound.FSOUND_Init(44100, 32, 0) &&
                             sound.FMUSIC_PlaySong(sound.FMUSIC_LoadSong(modulePath()));
        if (!started) {
            state.SkipWithError("the music did not start");
            return;
        }
        state.PauseTiming();
        sound.FSOUND_Close();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(startMusicAtLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
