// Painting one full art-area frame (515 x 391 pixels with frame and scroll
// bars, about 85 x 48 cells of art), also at the end of texts whose line
// index holds only checkpoints: millions of short lines, and one very long
// line.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <memory>
#include <string>

#include "art/artview.h"
#include "art/glyphpainter.h"
#include "platform/displayscale.h"

namespace {

struct FixedScale final : DisplayScale {
    TwipsPerPixel value;
    TwipsPerPixel twipsPerPixel() const override { return value; }
};

using Text = std::shared_ptr<const std::string>;

// 200 lines of 120 varied art bytes: more than a frame shows.
Text frameArt()
{
    std::string text;
    for (int line = 0; line < 200; ++line) {
        if (line) {
            text += "\r\n";
        }
        for (int column = 0; column < 120; ++column) {
            text += static_cast<char>(0xB0 + (line * 7 + column * 3) % 48);
        }
    }
    return std::make_shared<const std::string>(std::move(text));
}

// 10 million lines of one byte, as a file of lone CRs gives.
Text manyShortLines()
{
    std::string text(30'000'000, '\xDB');
    for (std::size_t at = 1; at + 1 < text.size(); at += 3) {
        text[at] = '\r';
        text[at + 1] = '\n';
    }
    return std::make_shared<const std::string>(std::move(text));
}

Text oneLongLine()
{
    return std::make_shared<const std::string>(30'000'000, '\xB1');
}

// The painter alone: one frame into an image, then blitted like a paint event.
void paintLoop(benchmark::State& state, const ArtLines& lines, const ArtCell& cell, ContentPoint origin)
{
    GlyphPainter painter;
    painter.setColours(QColor(0xDA, 0x95, 0x4A), Qt::black);
    painter.setCell(cell);
    QImage device(515, 391, QImage::Format_RGB32);
    const QRect frame(0, 0, 515, 391);
    for (auto _ : state) {
        QPainter target(&device);
        painter.paint(target, frame, origin, lines);
    }
    benchmark::DoNotOptimize(device.bits());
}

void paintFrame(benchmark::State& state, const ArtCell& cell)
{
    const ArtLines lines(frameArt());
    paintLoop(state, lines, cell, ContentPoint{60, 80});
}

// The last screenful of a large text.
void paintTextEnd(benchmark::State& state, Text (*makeText)())
{
    const ArtLines lines(makeText());
    const ArtCell cell = artCellSizes().front();
    const CellGrid grid(cell.size());
    const ContentPoint end{std::max<qint64>(0, grid.columnEdge(lines.longest()) - 515),
                           std::max<qint64>(0, grid.rowEdge(lines.count()) - 391)};
    paintLoop(state, lines, cell, end);
}

// One zoom step in and one out on a large text, each with the repaint it
// causes: what a reader holding Ctrl+= waits for.
void zoomSteps(benchmark::State& state)
{
    FixedScale scale;
    ArtView view(nullptr, scale, TwipRect{0, 0, 7725, 5865});
    view.setText(manyShortLines());
    view.resize(view.size());
    QImage device(view.viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        view.zoom(ArtZoomStep::in);
        view.viewport()->render(&device);
        view.zoom(ArtZoomStep::out);
        view.viewport()->render(&device);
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
    for (const ArtCell& cell : artCellSizes()) {
        const QSize size = cell.size();
        const std::string name = "paintFrame/" + std::to_string(size.width()) + "x" + std::to_string(size.height());
        benchmark::RegisterBenchmark(name.c_str(), paintFrame, cell)->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("paintTextEnd/10M short lines", paintTextEnd, manyShortLines)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("paintTextEnd/30 MB line", paintTextEnd, oneLongLine)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("repaintArtView/15tpp", repaintView, 15.0F)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("repaintArtView/12tpp", repaintView, 12.0F)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("repaintArtView/10tpp", repaintView, 10.0F)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("zoomSteps/10M short lines", zoomSteps)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
