// Loading art files into the art area's form, the text and its line index
// (readArtText, then ArtLines), for five shapes of file at 1, 10 and 100 MiB.
//   art_read_bench [benchmark options]   times each shape and size
//   art_read_bench --peaks               one child process per shape and size,
//                                        each loading once: time and peak memory
//   art_read_bench --peak SHAPE SIZE_MIB the child's part: loads once and prints
// A fresh process per case keeps earlier loads from hiding the peak. The
// repeated benchmark reuses freed heap memory for sizes below glibc's mmap
// threshold (32 MiB at most), which spares those sizes the page faults of
// fresh memory; the single load of --peak pays them at every size.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "art/artlines.h"
#include "art/arttext.h"
#include "benchfiles.h"

namespace {

constexpr int sizesMiB[] = {1, 10, 100};

// What the art area holds once a file is shown; nothing if it cannot be read.
std::unique_ptr<ArtLines> load(const std::string& path)
{
    auto text = readArtText(path);
    if (!text) {
        return nullptr;
    }
    return std::make_unique<ArtLines>(std::make_shared<const std::string>(std::move(*text)));
}

void loadFile(benchmark::State& state, ArtShape shape, int mebibytes)
{
    const std::string path = benchArtFile(shape, mebibytes);
    for (auto _ : state) {
        auto lines = load(path);
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * (static_cast<std::int64_t>(mebibytes) << 20));
}

int reportPeak(ArtShape shape, int mebibytes)
{
    const std::string path = benchArtFile(shape, mebibytes);
    const long before = residentKiB();
    const auto start = std::chrono::steady_clock::now();
    const auto lines = load(path);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    const long extra = peakResidentKiB() - before;
    const double fileKiB = mebibytes * 1024.0;
    std::printf("%-9s %4d MiB %9.1f ms %11lld lines %9.1f MiB text %9.1f MiB peak %6.2f x file\n",
                std::string(shapeName(shape)).c_str(), mebibytes, took.count(),
                lines ? static_cast<long long>(lines->count()) : -1LL,
                lines ? static_cast<double>(lines->text().size()) / (1 << 20) : -1.0, extra / 1024.0,
                extra / fileKiB);
    return lines ? 0 : 1;
}

// Runs this program's --peak for one case in a child process.
bool peakInChild(const std::string& self, ArtShape shape, int mebibytes)
{
    std::fflush(stdout);
    const std::string command =
        "'" + self + "' --peak " + std::string(shapeName(shape)) + " " + std::to_string(mebibytes);
    return std::system(command.c_str()) == 0;
}

int reportPeaks()
{
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    std::printf("extra peak memory of one load (text and index) in a fresh process:\n");
    bool ok = true;
    for (const ArtShape shape : allArtShapes) {
        for (const int mebibytes : sizesMiB) {
            benchArtFile(shape, mebibytes);
            ok = peakInChild(self, shape, mebibytes) && ok;
        }
    }
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--peaks") == 0) {
        return reportPeaks();
    }
    if (argc == 4 && std::strcmp(argv[1], "--peak") == 0) {
        const auto shape = shapeNamed(argv[2]);
        return shape ? reportPeak(*shape, std::atoi(argv[3])) : 2;
    }
    for (const ArtShape shape : allArtShapes) {
        for (const int mebibytes : sizesMiB) {
            benchArtFile(shape, mebibytes);
            const std::string name = "load/" + std::string(shapeName(shape)) + "/" + std::to_string(mebibytes) + "MiB";
            benchmark::RegisterBenchmark(name.c_str(), loadFile, shape, mebibytes)->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
