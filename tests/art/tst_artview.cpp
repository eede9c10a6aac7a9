/*
 * Exercises ArtView, a scrolling widget that paints art text as a grid of fixed-size cells, with a
 * FakeDisplay supplying the twips per pixel. Each test builds a view at artArea, sets text as a
 * shared string, and then inspects the scroll bars, the grabbed viewport, the cell size, the zoom
 * steps and the signals. The scroll bars count in cells: a value is a line or column index, the
 * maximum is the count minus the whole cells that fit, and a page is the number of whole rows.
 * Pictures are compared with renderText() and with art-render's PNG, so the widget and the tool
 * draw the same pixels.
 */
#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <string>

#include "art/arttext.h"
#include "art/artview.h"
#include "doubles/fakeplatform.h"

namespace {

// The art area's place in the window, in twips: 515 x 391 pixels at 96 dpi.
constexpr TwipRect artArea{165, 2700, 7725, 5865};

// The default fore colour, the same value art-render uses for its gold scheme.
const QRgb gold = qRgb(0xDA, 0x95, 0x4A);
const QRgb black = qRgb(0, 0, 0);

// Line k is k + 1 full blocks.
QByteArray staircase(int lines)
{
    // Example: staircase(3) is one block, CR LF, two blocks, CR LF, three blocks. The longest line
    // then equals the line count, so both scroll ranges follow from one number.
    QByteArray text;
    for (int k = 0; k < lines; ++k) {
        text += (k ? "\r\n" : "") + QByteArray(k + 1, '\xDB');
    }
    return text;
}

std::shared_ptr<const std::string> shared(const QByteArray& text)
{
    // Copies the bytes into a new shared string, so later changes to the QByteArray cannot reach
    // the view.
    return std::make_shared<const std::string>(text.toStdString());
}

QImage shown(ArtView& view)
{
    // Grabs only the viewport, without frame or scroll bars, so pixel (0, 0) is the first cell.
    // RGB32 makes pixel() compare equal to qRgb values.
    return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// How many pixels of the image's row y have the colour, from the left.
int runOf(const QImage& image, int y, QRgb colour)
{
    // Stops at the first pixel of another colour, so it measures only a run that starts at the
    // left edge.
    int x = 0;
    while (x < image.width() && image.pixel(x, y) == colour) {
        ++x;
    }
    return x;
}

bool allOf(const QImage& image, const QRect& area, QRgb colour)
{
    // QRect's right() and bottom() are inclusive, so the loops cover the whole area.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != colour) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

class TestArtView : public QObject {
    Q_OBJECT
private slots:
    void looksLikeASunkenReadOnlyBox();
    void scrollRangesFollowTheText();
    void scrolledViewShowsTheRightCells();
    void shorterTextLeavesNothingBehind();
    void coloursComeFromColourValues();
    void cellsKeepTheirSizeAtTwelveTwipsPerPixel();
    void renderTextMatchesThePaintedView();
    void zoomMatchesArtRenderAtEveryScale_data();
    void zoomMatchesArtRenderAtEveryScale();
    void zoomStopsAtTheEndsAndReturns();
    void zoomKeepsTheTopLeftCell();
    void zoomSurvivesAScaleChange();
    void ctrlWheelZooms();
    void pointerAndFocusSignals();
    void survivesHugeAndOddTexts();

private:
    // The default fake: 15 twips per pixel, which gives 6 x 8 cells. Tests that need another scale
    // make their own display.
    FakeDisplay display_;
};

void TestArtView::looksLikeASunkenReadOnlyBox()
{
    ArtView view(nullptr, display_, artArea);
    // 7725 x 5865 twips at 15 twips per pixel give 515 x 391.
    QCOMPARE(view.size(), QSize(515, 391));
    QCOMPARE(view.frameWidth(), 2);
    QCOMPARE(view.frameShadow(), QFrame::Sunken);
    QCOMPARE(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(view.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(view.contextMenuPolicy(), Qt::NoContextMenu);
    QCOMPARE(view.viewport()->contextMenuPolicy(), Qt::NoContextMenu);
    QCOMPARE(view.viewport()->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(view.viewport()->hasMouseTracking());
}

void TestArtView::scrollRangesFollowTheText()
{
    ArtView view(nullptr, display_, artArea);
    // The ranges are set before the first layout. The maximum read here must equal the one read
    // after grab() lays the view out, so the ranges do not depend on the first paint.
    view.setText(shared(staircase(200))); // before the view is laid out
    const int horizontalMaximum = view.horizontalScrollBar()->maximum();
    const QSize viewport = shown(view).size();
    QCOMPARE(viewport, view.viewport()->size());
    // Only whole columns count. A viewport 496 pixels wide, for example, holds 82 columns, giving
    // a maximum of 200 - 82 = 118.
    QCOMPARE(horizontalMaximum, 200 - viewport.width() / 6);
    QCOMPARE(view.horizontalScrollBar()->maximum(), 200 - viewport.width() / 6);
    QCOMPARE(view.verticalScrollBar()->maximum(), 200 - viewport.height() / 8);
    QCOMPARE(view.verticalScrollBar()->pageStep(), viewport.height() / 8);

    // A text that fits leaves no range to scroll.
    view.setText(shared("fits"));
    QCOMPARE(view.horizontalScrollBar()->maximum(), 0);
    QCOMPARE(view.verticalScrollBar()->maximum(), 0);
}

void TestArtView::scrolledViewShowsTheRightCells()
{
    ArtView view(nullptr, display_, artArea);
    view.setText(shared(staircase(100)));
    view.verticalScrollBar()->setValue(10);
    view.horizontalScrollBar()->setValue(3);
    const QImage image = shown(view);
    for (int row = 0; row < 5; ++row) {
        const int blocks = 10 + row + 1 - 3; // line 10 + row, minus three scrolled-off columns
        QCOMPARE(runOf(image, row * 8, gold), blocks * 6);
        // The top and bottom pixel rows of each line must match, so a cell is filled over its full
        // 8-pixel height.
        QCOMPARE(runOf(image, row * 8 + 7, gold), blocks * 6);
    }
}

void TestArtView::shorterTextLeavesNothingBehind()
{
    ArtView view(nullptr, display_, artArea);
    view.setText(shared(staircase(80)));
    view.verticalScrollBar()->setValue(20);
    QVERIFY(runOf(shown(view), 0, gold) > 0);
    // The shorter text brings the maximum to 0, so the value is pulled back to 0. Every pixel of
    // the earlier art must then be painted over with the background.
    view.setText(shared("\xDB"));
    QCOMPARE(view.verticalScrollBar()->value(), 0);
    const QImage image = shown(view);
    QVERIFY(allOf(image, QRect(0, 0, 6, 8), gold));
    QCOMPARE(runOf(image, 0, gold), 6);
    QVERIFY(allOf(image, QRect(0, 8, image.width(), image.height() - 8), black));
    QVERIFY(allOf(image, QRect(6, 0, image.width() - 6, 8), black));
}

void TestArtView::coloursComeFromColourValues()
{
    ArtView view(nullptr, display_, artArea);
    QCOMPARE(view.foreColor(), Colours::gold);
    view.setText(shared("\xDB"));
    view.setForeColor(Colours::red);
    // The colour value keeps red in the low byte: 0x00336699 is painted as red 0x99, green 0x66,
    // blue 0x33.
    view.setBackColor(0x00336699);
    QCOMPARE(view.foreColor(), Colours::red);
    const QImage image = shown(view);
    QCOMPARE(image.pixel(0, 0), qRgb(0xFF, 0, 0));
    QCOMPARE(image.pixel(6, 0), qRgb(0x99, 0x66, 0x33));
}

// 120 dpi: every cell 7 x 10 whole pixels, the art still flush with the
// view's top left and nothing between the cells.
void TestArtView::cellsKeepTheirSizeAtTwelveTwipsPerPixel()
{
    FakeDisplay display;
    // 12 twips per pixel is 120 dpi. The width and height of a cell are whole pixels, so cells
    // tile with no gaps.
    display.value = {12, 12};
    ArtView view(nullptr, display, artArea);
    QCOMPARE(view.cell().size(), QSize(7, 10));
    view.setText(shared("\xDB\xDB\r\n\xDB\xDB"));
    const QImage image = shown(view);
    QVERIFY(allOf(image, QRect(0, 0, 14, 20), gold));
    QCOMPARE(runOf(image, 0, gold), 14);
    QCOMPARE(image.pixel(0, 20), black);
    QCOMPARE(view.renderText().size(), QSize(14, 20));
    view.setText(shared(staircase(300)));
    // The vertical range counts 10-pixel rows at this scale.
    QCOMPARE(view.verticalScrollBar()->maximum(), 300 - view.viewport()->height() / 10);
}

void TestArtView::renderTextMatchesThePaintedView()
{
    ArtView view(nullptr, display_, artArea);
    QByteArray text;
    // This builds bytes 1 to 255 with CR LF after every 32nd byte. That gives 8 lines, the last
    // holding bytes 225 to 255. Bytes 10 and 13 do not stand next to each other here, so they
    // split no line.
    for (int byte = 1; byte < 256; ++byte) {
        text += static_cast<char>(byte);
        if (byte % 32 == 0) {
            text += "\r\n";
        }
    }
    view.setText(shared(text));
    const QImage whole = view.renderText();
    QCOMPARE(whole.size(), QSize(32 * 6, 8 * 8));
    // The top-left of the viewport must match renderText() pixel for pixel.
    QCOMPARE(shown(view).copy(whole.rect()), whole);
}

void TestArtView::zoomMatchesArtRenderAtEveryScale_data()
{
    QTest::addColumn<int>("dpi");
    for (const int dpi : {96, 120, 144, 168, 192}) {
        QTest::addRow("%d dpi", dpi) << dpi;
    }
}

// At every scale, and after each zoom step from it, the view draws what
// art-render draws for the same file, dpi and zoom, scheme and all.
void TestArtView::zoomMatchesArtRenderAtEveryScale()
{
    QFETCH(int, dpi);
    const QString file = qEnvironmentVariable("ORVELLE_SOURCE_DIR") + "/tests/fixtures/art/sauced.asc";
    FakeDisplay display;
    // Example: 144 dpi gives 1440 / 144 = 10 twips per pixel.
    const float tpp = 1440.0F / static_cast<float>(dpi);
    display.value = {tpp, tpp};
    ArtView view(nullptr, display, artArea);
    const auto text = readArtText(file.toStdString());
    QVERIFY(text);
    view.setText(std::make_shared<const std::string>(*text));
    // White on black, the same as the tool's "--scheme white".
    view.setForeColor(Colours::white);
    QTemporaryDir folder;
    // Each value first resets the zoom, so steps do not carry over: -1 means one step out from the
    // display's own size.
    for (const int zoom : {0, 1, 2, -1}) {
        view.zoom(ArtZoomStep::reset);
        for (int step = 0; step < qAbs(zoom); ++step) {
            view.zoom(zoom > 0 ? ArtZoomStep::in : ArtZoomStep::out);
        }
        const QString png = folder.filePath(QString("zoom%1.png").arg(zoom));
        // execute() returns the tool's exit code. Any failure to render would show here before the
        // pictures are compared.
        QCOMPARE(QProcess::execute(ART_RENDER_TOOL, {file, png, "--scheme", "white", "--dpi", QString::number(dpi),
                                                     "--zoom", QString::number(zoom)}),
                 0);
        const QImage rendered = QImage(png).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(view.renderText(), rendered);
        QCOMPARE(shown(view).copy(rendered.rect()), rendered);
    }
}

void TestArtView::zoomStopsAtTheEndsAndReturns()
{
    ArtView view(nullptr, display_, artArea);
    view.setText(shared("\xB1"));
    // The heights after each of 40 presses: they may only grow, and they stop at the largest size
    // in artCellSizes().
    std::vector<int> heights{view.cell().size().height()};
    for (int press = 0; press < 40; ++press) {
        view.zoom(ArtZoomStep::in);
        heights.push_back(view.cell().size().height());
    }
    QVERIFY(std::is_sorted(heights.begin(), heights.end()));
    QCOMPARE(heights.front(), 8);
    QCOMPARE(heights.back(), artCellSizes().back().size().height());
    // One step in from the default 8-pixel cell gives 10.
    QCOMPARE(heights[1], 10);
    view.zoom(ArtZoomStep::out);
    // A single step out already shrinks the cell, so presses past the largest size were not saved
    // up.
    QVERIFY(view.cell().size().height() < heights.back()); // the presses past the end were not counted
    for (int press = 0; press < 40; ++press) {
        view.zoom(ArtZoomStep::out);
    }
    QCOMPARE(view.cell().size(), artCellSizes().front().size());
    view.zoom(ArtZoomStep::in);
    view.zoom(ArtZoomStep::reset);
    // A reset returns to the display's own size, whatever steps were taken before.
    QCOMPARE(view.cell().size(), QSize(6, 8));
    QCOMPARE(view.renderText().size(), QSize(6, 8));
    QVERIFY(view.accessibleDescription().contains("6 by 8"));
}

// The cell at the top left stays there while the new range allows it;
// otherwise the view shows the end of the art.
void TestArtView::zoomKeepsTheTopLeftCell()
{
    ArtView view(nullptr, display_, artArea);
    view.setText(shared(staircase(300)));
    view.verticalScrollBar()->setValue(120);
    view.horizontalScrollBar()->setValue(40);
    // Larger cells mean fewer rows and columns fit, so the ranges grow and the old values stay
    // allowed.
    view.zoom(ArtZoomStep::in);
    view.zoom(ArtZoomStep::in);
    QCOMPARE(view.verticalScrollBar()->value(), 120);
    QCOMPARE(view.horizontalScrollBar()->value(), 40);
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    // After the step out, the old value lies past the new maximum and is clamped to it.
    view.zoom(ArtZoomStep::out); // more lines fit: the range shrinks under the top line
    QCOMPARE(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
    const int rows = shown(view).height() / view.cell().size().height();
    QCOMPARE(view.verticalScrollBar()->maximum(), 300 - rows);
}

// The zoom is kept as steps from the display's own size.
void TestArtView::zoomSurvivesAScaleChange()
{
    FakeDisplay display;
    ArtView view(nullptr, display, artArea);
    view.zoom(ArtZoomStep::in);
    view.zoom(ArtZoomStep::in);
    // At 15 twips per pixel, two steps in go 8, 10, 12.
    QCOMPARE(view.cell().size().height(), 12);
    display.value = {12, 12};
    view.scaleChanged();
    // At 12 twips per pixel the base cell height is 10, and the same two steps give 12, then 14.
    QCOMPARE(view.cell().size().height(), 14);
    view.zoom(ArtZoomStep::reset);
    QCOMPARE(view.cell().size(), QSize(7, 10));
}

void TestArtView::ctrlWheelZooms()
{
    ArtView view(nullptr, display_, artArea);
    view.setText(shared(staircase(100)));
    const auto wheel = [&view](int delta, Qt::KeyboardModifiers modifiers) {
        const QPointF at(40, 30);
        QWheelEvent event(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &event);
    };
    // 120 is one wheel notch, one zoom step. Smaller deltas add up, so two 60s make one step.
    wheel(120, Qt::ControlModifier);
    QCOMPARE(view.cell().size().height(), 10);
    wheel(60, Qt::ControlModifier);
    QCOMPARE(view.cell().size().height(), 10); // half a notch: not yet
    wheel(60, Qt::ControlModifier);
    QCOMPARE(view.cell().size().height(), 12);
    // -240 is two notches out, from 12 through 10 to 8. Without Ctrl the wheel scrolls and leaves
    // the zoom alone.
    wheel(-240, Qt::ControlModifier);
    QCOMPARE(view.cell().size().height(), 8);
    wheel(-120, Qt::NoModifier);
    QCOMPARE(view.cell().size().height(), 8);
    QVERIFY(view.verticalScrollBar()->value() > 0); // a plain wheel scrolls
}

void TestArtView::pointerAndFocusSignals()
{
    ArtView view(nullptr, display_, artArea);
    QSignalSpy moves(&view, &ArtView::mouseMove);
    QSignalSpy clicks(&view, &ArtView::clicked);
    QSignalSpy focus(&view, &ArtView::gotFocus);
    QWidget* viewport = view.viewport();
    const QPointF inside(40, 30);

    QMouseEvent move(QEvent::MouseMove, inside, viewport->mapToGlobal(inside), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QCOMPARE(moves.count(), 1);

    // A right-button release is not a click, and neither is a left release outside the viewport.
    // Only the left release inside it counts.
    QMouseEvent rightUp(QEvent::MouseButtonRelease, inside, viewport->mapToGlobal(inside), Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &rightUp);
    const QPointF outside(-5, 30);
    QMouseEvent leftUpOutside(QEvent::MouseButtonRelease, outside, viewport->mapToGlobal(outside), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &leftUpOutside);
    QCOMPARE(clicks.count(), 0);
    QMouseEvent leftUp(QEvent::MouseButtonRelease, inside, viewport->mapToGlobal(inside), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &leftUp);
    QCOMPARE(clicks.count(), 1);

    QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
    // Focus is sent to the view, not the viewport, and gotFocus is emitted once.
    QApplication::sendEvent(&view, &focusIn);
    QCOMPARE(focus.count(), 1);
}

void TestArtView::survivesHugeAndOddTexts()
{
    ArtView view(nullptr, display_, artArea);
    const qsizetype length = 10 * 1024 * 1024;
    // One line of 10 MiB, so the horizontal range must hold a length of millions of columns.
    view.setText(shared(QByteArray(length, '\xDB')));
    const int columns = shown(view).width() / 6;
    QCOMPARE(view.horizontalScrollBar()->maximum(), length - columns);
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
    // At the maximum, the last column still shows as a whole 6-pixel cell.
    QCOMPARE(runOf(shown(view), 0, gold), columns * 6); // the last cell shows in full

    // The explicit length keeps the zero byte and what follows it.
    QByteArray odd("\r\r\n\n\0\x1A\r\n", 8);
    for (int byte = 0; byte < 256; ++byte) {
        odd += static_cast<char>(byte);
    }
    // The lone CRs and LFs, zero and 0x1A split no lines, so the few lines fit and there is
    // nothing to scroll.
    view.setText(shared(odd + "\n\r\r\n\r"));
    QCOMPARE(view.verticalScrollBar()->maximum(), 0);
    QVERIFY(!shown(view).isNull());
}

QTEST_MAIN(TestArtView)
#include "tst_artview.moc"
