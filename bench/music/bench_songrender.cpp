// Decoding speed of the pack's module through the path the audio callback
// uses, with no audio device: SongDecoder::render into float stereo buffers
// of the callback's size. "x_realtime" is seconds of music per second.
#include "music/openmptsdlbackend.h"
#include "music/songdecoder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int mixRate = 44100;
constexpr int renderedSeconds = 60;

std::string modulePath()
{
    const char* sourceDir = std::getenv("ORVELLE_SOURCE_DIR");
    return sourceDir ? std::string(sourceDir) + "/pack/k-moor.XM" : std::string(ORVELLE_PACK_MODULE);
}

void renderSixtySeconds(benchmark::State& state)
{
    const auto song = SongDecoder::openFile(modulePath());
    if (!song) {
        state.SkipWithError(("cannot load " + modulePath()).c_str());
        return;
    }
    std::vector<float> buffer(2 * OpenMptSdlBackend::bufferFrames);
    const long totalFrames = long{renderedSeconds} * mixRate;
    for (auto _ : state) {
        song->rewind();
        for (long done = 0; done < totalFrames; done += OpenMptSdlBackend::bufferFrames) {
            song->render(mixRate, buffer.data(), OpenMptSdlBackend::bufferFrames);
            benchmark::DoNotOptimize(buffer.data());
        }
        benchmark::ClobberMemory();
    }
    state.counters["x_realtime"] = benchmark::Counter(renderedSeconds, benchmark::Counter::kIsIterationInvariantRate);
}

// What switching the music on costs before the first note: reading and parsing the file.
void loadSong(benchmark::State& state)
{
    for (auto _ : state) {
        auto song = SongDecoder::openFile(modulePath());
        if (!song) {
            state.SkipWithError(("cannot load " + modulePath()).c_str());
            return;
        }
        benchmark::DoNotOptimize(song.get());
    }
}

} // namespace

BENCHMARK(renderSixtySeconds)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(loadSong)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
