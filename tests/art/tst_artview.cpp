#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <string>

#include "art/artview.h"
#include "doubles/fakeplatform.h"

namespace {

// The art area's place in the window, in twips: 515 x 391 pixels at 96 dpi.
constexpr TwipRect artArea{165, 2700, 7725, 5865};

const QRgb gold = qRgb(0xDA, 0x95, 0x4A);
const QRgb black = qRgb(0, 0, 0);

// Line k is k + 1 full blocks.
QByteArray staircase(int lines)
{
    QByteArray text;
    for (int k = 0; k < lines; ++k) {
        text += (k ? "\r\n" : "") + QByteArray(k + 1, '\xDB');
    }
    return text;
}

std::shared_ptr<const std::string> shared(const QByteArray& text)
{
    return std::make_shared<const std::string>(text.toStdString());
}

QImage shown(ArtView& view)
{
    return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// How many pixels of the image's row y have the colour, from the left.
int runOf(const QImage& image, int y, QRgb colour)
{
    int x = 0;
    while (x < image.width() && image.pixel(x, y) == colour) {
        ++x;
    }
    return x;
}

bool allOf(const QImage& image, const QRect& area, QRgb colour)
{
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
    void pointerAndFocusSignals();
    void survivesHugeAndOddTexts();

private:
    FakeDisplay display_;
};

void TestArtView::looksLikeASunkenReadOnlyBox()
{
    ArtView view(nullptr, display_, artArea);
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
    view.setText(shared(staircase(200))); // before the view is laid out
    const int horizontalMaximum = view.horizontalScrollBar()->maximum();
    const QSize viewport = shown(view).size();
    QCOMPARE(viewport, view.viewport()->size());
    QCOMPARE(horizontalMaximum, 200 - viewport.width() / 6);
    QCOMPARE(view.horizontalScrollBar()->maximum(), 200 - viewport.width() / 6);
    QCOMPARE(view.verticalScrollBar()->maximum(), 200 - viewport.height() / 8);
    QCOMPARE(view.verticalScrollBar()->pageStep(), viewport.height() / 8);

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
        QCOMPARE(runOf(image, row * 8 + 7, gold), blocks * 6);
    }
}

void TestArtView::shorterTextLeavesNothingBehind()
{
    ArtView view(nullptr, display_, artArea);
    view.setText(shared(staircase(80)));
    view.verticalScrollBar()->setValue(20);
    QVERIFY(runOf(shown(view), 0, gold) > 0);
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
    view.setBackColor(0x00336699);
    QCOMPARE(view.foreColor(), Colours::red);
    const QImage image = shown(view);
    QCOMPARE(image.pixel(0, 0), qRgb(0xFF, 0, 0));
    QCOMPARE(image.pixel(6, 0), qRgb(0x99, 0x66, 0x33));
}

void TestArtView::cellsKeepTheirSizeAtTwelveTwipsPerPixel()
{
    FakeDisplay display;
    display.value = {12, 12};
    ArtView view(nullptr, display, artArea);
    view.setText(shared("\xDB\xDB\r\n\xDB\xDB"));
    const QImage image = shown(view);
    QVERIFY(allOf(image, QRect(0, 0, 15, 20), gold));
    QCOMPARE(runOf(image, 0, gold), 15);
    QCOMPARE(image.pixel(0, 20), black);
    QCOMPARE(view.renderText().size(), QSize(15, 20));
    view.setText(shared(staircase(300)));
    QCOMPARE(view.verticalScrollBar()->maximum(), 300 - static_cast<int>(view.viewport()->height() / 10.0));
}

void TestArtView::renderTextMatchesThePaintedView()
{
    ArtView view(nullptr, display_, artArea);
    QByteArray text;
    for (int byte = 1; byte < 256; ++byte) {
        text += static_cast<char>(byte);
        if (byte % 32 == 0) {
            text += "\r\n";
        }
    }
    view.setText(shared(text));
    const QImage whole = view.renderText();
    QCOMPARE(whole.size(), QSize(32 * 6, 8 * 8));
    QCOMPARE(shown(view).copy(whole.rect()), whole);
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
    QApplication::sendEvent(&view, &focusIn);
    QCOMPARE(focus.count(), 1);
}

void TestArtView::survivesHugeAndOddTexts()
{
    ArtView view(nullptr, display_, artArea);
    const qsizetype length = 10 * 1024 * 1024;
    view.setText(shared(QByteArray(length, '\xDB')));
    const int columns = shown(view).width() / 6;
    QCOMPARE(view.horizontalScrollBar()->maximum(), length - columns);
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
    QCOMPARE(runOf(shown(view), 0, gold), columns * 6); // the last cell shows in full

    QByteArray odd("\r\r\n\n\0\x1A\r\n", 8);
    for (int byte = 0; byte < 256; ++byte) {
        odd += static_cast<char>(byte);
    }
    view.setText(shared(odd + "\n\r\r\n\r"));
    QCOMPARE(view.verticalScrollBar()->maximum(), 0);
    QVERIFY(!shown(view).isNull());
}

QTEST_MAIN(TestArtView)
#include "tst_artview.moc"
