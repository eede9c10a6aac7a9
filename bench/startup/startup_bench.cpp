// The start-up handlers in-process on the offscreen platform: the splash
// window's load handler and the main window's load handler (controls already
// built, as at the splash's first tick). Aims: splash well within 200 ms,
// main window load within 100 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QPixmapCache>

#include <memory>

#include "app/frmload.h"
#include "mainwindow/frmmain.h"
#include "music/openmptsdlengine.h"
#include "music/soundengine.h"
#include "music/soundlibrary.h"
#include "platform/qtseams.h"

namespace {

// FrmMain::Form_Load with the real pack folder and sound library: reads the
// information file and loads and starts the music module. The controls are
// built untimed, as they are just before the load handler at start-up.
void timeMainWindowLoad(benchmark::State& state)
{
    QtPlatform platform;
    SoundLibrary sound(std::make_unique<OpenMptSdlEngine>());
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<FrmMain>(platform.platform(), sound, FrmMainHost{ORVELLE_PACK_DIR, {}, {}});
        state.ResumeTiming();
        window->Form_Load();
        state.PauseTiming();
        sound.FSOUND_Close();
        window.reset();
        state.ResumeTiming();
    }
}

// The first load in the process, as at start-up: it pays for first uses
// (fonts, sound device, module player). Runs first and once.
void firstMainWindowLoad(benchmark::State& state)
{
    timeMainWindowLoad(state);
}
BENCHMARK(firstMainWindowLoad)->Iterations(1)->Unit(benchmark::kMillisecond);

// Creating the splash window and running its load handler, up to showing it.
void splashWindow(benchmark::State& state)
{
    for (auto _ : state) {
        auto splash = std::make_unique<FrmLoad>([] {});
        splash->Form_Load();
        splash->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        splash->unload();
        splash.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(splashWindow)->Unit(benchmark::kMillisecond);

// Decoding the six splash frames behind frame 0, which the splash leaves
// until each first comes to the front (FrmLoad::loadPicture).
void splashLaterFrames(benchmark::State& state)
{
    for (auto _ : state) {
        for (int frame = 1; frame < FrmLoad::frameCount; ++frame) {
            QPixmap picture(QStringLiteral(":/splash/frame-%1.png").arg(frame));
            benchmark::DoNotOptimize(picture.isNull());
        }
        QPixmapCache::clear();
    }
}
BENCHMARK(splashLaterFrames)->Unit(benchmark::kMillisecond);

// The same load once everything has been used before.
void mainWindowLoad(benchmark::State& state)
{
    timeMainWindowLoad(state);
}
BENCHMARK(mainWindowLoad)->Unit(benchmark::kMillisecond);

// Building the main window's controls, which happens just before its load
// handler at the splash's first tick.
void mainWindowControls(benchmark::State& state)
{
    QtPlatform platform;
    SoundLibrary sound(std::make_unique<OpenMptSdlEngine>());
    for (auto _ : state) {
        auto window = std::make_unique<FrmMain>(platform.platform(), sound, FrmMainHost{ORVELLE_PACK_DIR, {}, {}});
        benchmark::DoNotOptimize(window.get());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(mainWindowControls)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Offscreen and silent unless the caller chose otherwise.
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qgetenv("SDL_AUDIODRIVER").isEmpty())
        qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
