// What the main window's load handler spends on the music: the sound system
// started, the pack's module loaded and started, through the real engine.
// SDL's dummy driver stands in for a sound card, so the figure is the
// program's own cost, not a device's. Then the opening of a damaged module
// that lists 65,465 orders (found by the fuzz target), which the window waits
// for too: it is refused by its header.
#include "music/openmptsdlengine.h"
#include "music/songdecoder.h"
#include "music/soundengine.h"
#include "music/soundlibrary.h"
#include "sourcefile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

std::string modulePath()
{
    return sourceFile("pack/k-moor.XM");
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

void openOverlongOrderList(benchmark::State& state)
{
    const std::string path = sourceFile("fuzz/corpus/fuzz_xmmodule/overlong-order-list.xm");
    for (auto _ : state) {
        if (SongDecoder::openFile(path)) {
            state.SkipWithError(("the damaged module opened: " + path).c_str());
            return;
        }
    }
}

} // namespace

BENCHMARK(openOverlongOrderList)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(startMusicAtLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
