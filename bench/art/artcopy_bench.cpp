// Ctrl+C's conversion of the art text to Unicode, for texts of 1, 10 and
// 100 MiB of 80-column art: how long the window waits before the clipboard
// has the text. Measured (Release, 2 busy cores): 1.3 ms, 14 ms and 342 ms
// (176 ms of CPU; the rest is the first touch of the 200 MB result). The
// whole viewer under Xvfb with a 100 MiB text answers the key after Ctrl+C
// about 0.4-0.55 s later than without it, and a paste (xclip) holds it about
// 0.5 s more while Qt makes the UTF-8, then reads on without holding it.

#include <benchmark/benchmark.h>

#include <string>

#include "art/unicodetext.h"

namespace {

// CR LF lines of 80 bytes drawn from shades, blocks, box lines and letters.
std::string art80(std::size_t bytes)
{
    static const char glyphs[] = "\xB0\xB1\xB2\xDB\xDC\xDF\xC4\xB3\xC9\xBBQuillfen ";
    std::string text;
    text.reserve(bytes);
    for (std::size_t line = 0; text.size() < bytes; ++line) {
        for (std::size_t column = 0; column < 80; ++column)
            text += glyphs[(line * 7 + column * 3) % (sizeof glyphs - 1)];
        text += "\r\n";
    }
    text.resize(bytes);
    return text;
}

void copyAsUnicode(benchmark::State& state)
{
    const std::string text = art80(static_cast<std::size_t>(state.range(0)) << 20);
    for (auto _ : state) {
        QString unicode = artTextAsUnicode(text);
        benchmark::DoNotOptimize(unicode.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

} // namespace

BENCHMARK(copyAsUnicode)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
