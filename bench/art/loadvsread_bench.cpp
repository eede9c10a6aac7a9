// Loading a whole file against the floor, in one run: the whole process of
// art-text FILE (output to /dev/null) beside plain-read FILE, a program that
// only reads the file into a fresh buffer of its size. The two alternate
// over the rounds, each in a fresh process; per shape it prints every
// round, the medians, the ratio and art-text's peak memory beside its limit
// (40 MiB + 3 x the file).
// Usage: load_vs_read [ROUNDS] [MIB] [ART_TEXT]   (defaults 9, 100 and the
//        art-text of this build; use a Release build)

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "benchfiles.h"

extern char** environ;

namespace {

struct Run {
    double ms = 0;
    long peakKiB = 0;
    bool ok = false;
};

// Runs program FILE with its output to /dev/null: wall time and peak memory.
Run runOnce(const std::string& program, const std::string& file)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(file.c_str()), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    Run run;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        run.peakKiB = usage.ru_maxrss;
        run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 9;
    const int mebibytes = argc > 2 ? std::atoi(argv[2]) : 100;
    const std::string artText = argc > 3 ? argv[3] : ORVELLE_ART_TEXT;
    const std::string plainRead = ORVELLE_PLAIN_READ;
    bool allOk = true;
    std::printf("%d MiB files, %d rounds each, art-text and plain-read alternating (ms)\n\n", mebibytes, rounds);
    std::vector<std::string> summary;
    for (const ArtShape shape : allArtShapes) {
        const std::string file = benchArtFile(shape, mebibytes);
        // Both sides start with the file in the page cache.
        runOnce(plainRead, file);
        runOnce(artText, file);
        std::vector<double> viewer, floor;
        long peakKiB = 0;
        std::printf("%-9s %5s %10s %10s\n", shapeName(shape).data(), "round", "art-text", "plain-read");
        for (int round = 1; round <= rounds; ++round) {
            // Alternate which side goes first, so neither always follows the other.
            Run a, b;
            if (round % 2) {
                a = runOnce(artText, file);
                b = runOnce(plainRead, file);
            } else {
                b = runOnce(plainRead, file);
                a = runOnce(artText, file);
            }
            allOk = allOk && a.ok && b.ok;
            viewer.push_back(a.ms);
            floor.push_back(b.ms);
            peakKiB = std::max(peakKiB, a.peakKiB);
            std::printf("%-9s %5d %10.1f %10.1f\n", "", round, a.ms, b.ms);
        }
        const double limitKiB = 40 * 1024 + 3.0 * static_cast<double>(mebibytes) * 1024;
        char line[200];
        std::snprintf(line, sizeof line, "%-9s %10.1f %10.1f %6.2fx %9.1f %9.1f %s", shapeName(shape).data(),
                      median(viewer), median(floor), median(viewer) / median(floor), peakKiB / 1024.0,
                      limitKiB / 1024.0, peakKiB <= limitKiB ? "ok" : "OVER");
        summary.emplace_back(line);
    }
    std::printf("\n%-9s %10s %10s %7s %9s %9s\n", "shape", "art-text", "plain-read", "ratio", "peak MiB",
                "limit MiB");
    for (const std::string& line : summary)
        std::printf("%s\n", line.c_str());
    if (!allOk)
        std::printf("a run failed\n");
    return allOk ? 0 : 1;
}
