// Reading art files of 1, 10 and 100 MiB with readArtText.
//   art_read_bench [benchmark options]   times each size
//   art_read_bench --peak SIZE_MIB       reads once and prints the time and the
//                                        extra peak memory of that one read
// Run each --peak in a fresh process, so earlier reads do not hide the peak.
// The repeated benchmark reuses freed heap memory for sizes below glibc's
// mmap threshold (32 MiB at most), which spares those sizes the page faults
// of fresh memory; the single read of --peak pays them at every size.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "art/arttext.h"
#include "benchfiles.h"

namespace {

void readFile(benchmark::State& state, int mebibytes)
{
    const std::string path = benchArtFile(mebibytes);
    for (auto _ : state) {
        auto text = readArtText(path);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(state.iterations() * (static_cast<std::int64_t>(mebibytes) << 20));
}

int reportPeak(int mebibytes)
{
    const std::string path = benchArtFile(mebibytes);
    const long before = residentKiB();
    const auto start = std::chrono::steady_clock::now();
    const auto text = readArtText(path);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    const long extra = peakResidentKiB() - before;
    const long fileKiB = static_cast<long>(mebibytes) * 1024;
    std::printf("%d MiB file: one read %.1f ms, text %lld bytes, extra peak memory %ld KiB = %.2f x the file size\n",
                mebibytes, took.count(), text ? static_cast<long long>(text->size()) : -1LL, extra,
                static_cast<double>(extra) / fileKiB);
    return text ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--peak") == 0) {
        return reportPeak(std::atoi(argv[2]));
    }
    for (const int mebibytes : {1, 10, 100}) {
        benchArtFile(mebibytes);
        benchmark::RegisterBenchmark(("readArtText/" + std::to_string(mebibytes) + "MiB").c_str(), readFile, mebibytes)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
