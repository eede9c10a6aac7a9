// Painting one full art-area frame (515 x 391 pixels with frame and scroll
// bars, about 85 x 48 cells of art).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "art/artview.h"
#include "art/glyphpainter.h"
#include "platform/displayscale.h"

namespace {

struct FixedScale final : DisplayScale {
    TwipsPerPixel value;
    TwipsPerPixel twipsPerPixel() const override { return value; }
};

// 200 lines of 120 varied art bytes: more than a frame shows.
QByteArray frameArt()
{
    QByteArray text;
    for (int line = 0; line < 200; ++line) {
        if (line) {
            text += "\r\n";
        }
        for (int column = 0; column < 120; ++column) {
            text += static_cast<char>(0xB0 + (line * 7 + column * 3) % 48);
        }
    }
    return text;
}

// The painter alone: one frame into an image, then blitted like a paint event.
void paintFrame(benchmark::State& state, double cellWidth, double cellHeight)
{
    const ArtLines lines(frameArt());
    GlyphPainter painter;
    painter.setColours(QColor(0xDA, 0x95, 0x4A), Qt::black);
    painter.setGrid(CellGrid(QSizeF(cellWidth, cellHeight)));
    QImage device(515, 391, QImage::Format_RGB32);
    const QRect frame(0, 0, 515, 391);
    for (auto _ : state) {
        QPainter target(&device);
        painter.paint(target, frame, ContentPoint{60, 80}, lines);
    }
    benchmark::DoNotOptimize(device.bits());
}

// The whole widget: a full repaint of ArtView's viewport, scrolled.
void repaintView(benchmark::State& state, float twipsPerPixel)
{
    FixedScale scale;
    scale.value = {twipsPerPixel, twipsPerPixel};
    ArtView view(nullptr, scale, TwipRect{0, 0, 7725, 5865});
    view.setText(frameArt());
    view.resize(view.size()); // lay the viewport out
    QImage device(view.viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        view.viewport()->render(&device);
    }
    benchmark::DoNotOptimize(device.bits());
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::RegisterBenchmark("paintFrame/6x8", paintFrame, 6.0, 8.0)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("paintFrame/7.5x10", paintFrame, 7.5, 10.0)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("repaintArtView/15tpp", repaintView, 15.0F)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("repaintArtView/12tpp", repaintView, 12.0F)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
