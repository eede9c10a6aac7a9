// Decoding speed of the pack's module through the path the audio callback
// uses, with no audio device: SongDecoder::render into float stereo buffers
// of the callback's size, then the soft limiter over them. "x_realtime" is seconds of music per second; at
// the callback's pace, "cpu_percent" is the share of one core it takes.
#include "music/openmptsdlengine.h"
#include "music/softlimit.h"
#include "music/songdecoder.h"
#include "sourcefile.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int mixRate = 44100;
constexpr int renderedSeconds = 60;
constexpr int pacedSeconds = 4;

std::string modulePath()
{
    return sourceFile("pack/k-moor.XM");
}

void renderSixtySeconds(benchmark::State& state)
{
    const auto song = SongDecoder::openFile(modulePath());
    if (!song) {
        state.SkipWithError(("cannot load " + modulePath()).c_str());
        return;
    }
    std::vector<float> buffer(2 * OpenMptSdlEngine::bufferFrames);
    const long totalFrames = long{renderedSeconds} * mixRate;
    for (auto _ : state) {
        song->rewind();
        for (long done = 0; done < totalFrames; done += OpenMptSdlEngine::bufferFrames) {
            song->render(mixRate, buffer.data(), OpenMptSdlEngine::bufferFrames);
            softLimit(buffer.data(), buffer.size());
            benchmark::DoNotOptimize(buffer.data());
        }
        benchmark::ClobberMemory();
    }
    state.counters["x_realtime"] = benchmark::Counter(renderedSeconds, benchmark::Counter::kIsIterationInvariantRate);
}

// Decoding as the player does it: one buffer of the given size each time the
// device has played the one before, with the thread asleep in between, so the
// caches are as cold at each call as they are in the program.
void renderAtCallbackPace(benchmark::State& state)
{
    const auto song = SongDecoder::openFile(modulePath());
    if (!song) {
        state.SkipWithError(("cannot load " + modulePath()).c_str());
        return;
    }
    const auto frames = static_cast<std::size_t>(state.range(0));
    const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(static_cast<double>(frames) / mixRate));
    std::vector<float> buffer(2 * frames);
    double cpuSeconds = 0;
    for (auto _ : state) {
        const std::clock_t cpuStart = std::clock();
        auto next = std::chrono::steady_clock::now();
        for (long done = 0; done < long{pacedSeconds} * mixRate; done += static_cast<long>(frames)) {
            song->render(mixRate, buffer.data(), frames);
            softLimit(buffer.data(), buffer.size());
            benchmark::DoNotOptimize(buffer.data());
            next += period;
            std::this_thread::sleep_until(next);
        }
        cpuSeconds += static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    }
    state.counters["cpu_percent"] = 100 * cpuSeconds / (pacedSeconds * static_cast<double>(state.iterations()));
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
// The player's buffer is one of these sizes (OpenMptSdlEngine::bufferFrames).
BENCHMARK(renderAtCallbackPace)
    ->Arg(1024)
    ->Arg(2048)
    ->Arg(4096)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
