// Cost of the XM layout check that runs before every module load: on the
// pack's module, and on a 400-byte crafted module whose headers claim 65,535
// instruments of 65,535 samples each behind header sizes of 0. The check must
// cost time in proportion to the file, whatever its headers claim.
#include "music/xmlayout.h"
#include "sourcefile.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<std::byte> packModule()
{
    std::ifstream file(sourceFile("pack/k-moor.XM"), std::ios::binary);
    std::vector<char> chars{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const auto* begin = reinterpret_cast<const std::byte*>(chars.data());
    return {begin, begin + chars.size()};
}

// The pack module's song header with 0 patterns and 65,535 instruments, then
// one 64-byte instrument header of size 0 announcing 65,535 samples.
std::vector<std::byte> craftedModule(const std::vector<std::byte>& pack)
{
    std::vector<std::byte> bytes(pack.begin(), pack.begin() + 336);
    bytes[70] = bytes[71] = std::byte{0x00};
    bytes[72] = bytes[73] = std::byte{0xFF};
    bytes.resize(336 + 64, std::byte{0});
    bytes[336 + 27] = bytes[336 + 28] = std::byte{0xFF};
    return bytes;
}

void checkModule(benchmark::State& state, const std::vector<std::byte>& bytes)
{
    if (bytes.size() < 336) {
        state.SkipWithError("cannot read pack/k-moor.XM");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(isCompleteXm(bytes));
}

void checkPackModule(benchmark::State& state) { checkModule(state, packModule()); }

void checkCraftedModule(benchmark::State& state)
{
    const auto pack = packModule();
    checkModule(state, pack.size() < 336 ? pack : craftedModule(pack));
}

} // namespace

BENCHMARK(checkPackModule)->Unit(benchmark::kMicrosecond);
BENCHMARK(checkCraftedModule)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
