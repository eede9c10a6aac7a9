// Ctrl+S on 1, 10 and 100 MiB of 80-column art, from the save dialog's
// answer: the time until the file is written whole (Time), and how long of
// it the window waits ("window ms"; the rest runs on a thread of its own),
// as UTF-8 text (the Unicode conversion Ctrl+C makes, then UTF-8), as the
// file's own bytes (read again, checked against the text shown, written),
// and the largest picture, of 1 MiB. The target is a file in the temporary
// folder, replaced each time as a saved file is. Figures: README.md.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <optional>

#include "art/artview.h"
#include "art/catalogue/artarea.h"
#include "art/catalogue/artsaving.h"
#include "benchfiles.h"
#include "platform/displayscale.h"
#include "platform/messagebox.h"
#include "platform/savedialog.h"
#include "platform/systemmemory.h"

namespace {

// The design's scale: 6 x 8 pixel cells.
struct FixedScale final : DisplayScale {
    TwipsPerPixel twipsPerPixel() const override { return {}; }
};

struct Answer final : SaveDialog {
    SaveChoice choice;
    std::optional<SaveChoice> ask(QWidget&, const SaveRequest&) override { return choice; }
};

struct Messages final : MessageBox {
    int shown = 0;
    void warning(const QString&, const QString& text) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        ++shown;
    }
};

// type: the place of the type in the dialog's list (0 picture, 1 text,
// 2 original).
void saveArt(benchmark::State& state, std::size_t type)
{
    QWidget window;
    FixedScale scale;
    auto* view = new ArtView(&window, scale, {0, 0, 7725, 5865});
    const SystemMemory memory;
    ArtArea area(*view, window, memory);
    area.fillBox(benchArtFile(ArtShape::text80, static_cast<int>(state.range(0))));
    Answer dialog;
    const QString target = QDir::temp().filePath(QStringLiteral("orvelle-artsave-bench"));
    dialog.choice = {target, type};
    Messages messages;
    ArtSaving saving(area, *view, dialog, messages, window);
    double windowSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        saving.save();
        windowSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        saving.waitForSaves();
    }
    state.counters["window ms"] = benchmark::Counter(windowSeconds * 1000, benchmark::Counter::kAvgIterations);
    if (messages.shown > 0)
        state.SkipWithError("the art was not saved");
    state.counters["written MiB"] = static_cast<double>(QFile(target).size()) / (1 << 20);
    QFile::remove(target);
}

void saveAsPicture(benchmark::State& state)
{
    saveArt(state, 0);
}

void saveAsText(benchmark::State& state)
{
    saveArt(state, 1);
}

void saveAsOriginal(benchmark::State& state)
{
    saveArt(state, 2);
}

} // namespace

// 1 MiB of 80-column art is 12 700 lines: a picture of 480 x 101 700
// pixels, three quarters of the most one picture holds.
BENCHMARK(saveAsPicture)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(saveAsText)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(saveAsOriginal)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
