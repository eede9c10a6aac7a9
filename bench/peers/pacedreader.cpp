// paced-reader BYTES_PER_SECOND: reads standard input at that pace, as a
// sound device takes a player's output, and throws it away. It wakes every
// 10 ms and reads what has fallen due since it started.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv)
{
    const long rate = argc == 2 ? std::atol(argv[1]) : 0;
    if (rate <= 0) {
        std::fprintf(stderr, "usage: paced-reader BYTES_PER_SECOND\n");
        return 2;
    }
    std::setvbuf(stdin, nullptr, _IONBF, 0);
    static char buffer[1 << 16];
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    constexpr auto tick = std::chrono::milliseconds(10);
    long long taken = 0;
    for (auto wake = start + tick;; wake += tick) {
        std::this_thread::sleep_until(wake);
        const std::chrono::duration<double> elapsed = Clock::now() - start;
        long long due = static_cast<long long>(elapsed.count() * static_cast<double>(rate)) - taken;
        while (due > 0) {
            const auto want = static_cast<std::size_t>(due < static_cast<long long>(sizeof buffer) ? due : sizeof buffer);
            const std::size_t got = std::fread(buffer, 1, want, stdin);
            if (got == 0)
                return 0;
            taken += static_cast<long long>(got);
            due -= static_cast<long long>(got);
        }
    }
}
