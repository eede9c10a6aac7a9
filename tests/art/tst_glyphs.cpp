#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "art/artlines.h"
#include "art/glyphfont.h"
#include "art/glyphpainter.h"

namespace {

const QRgb lit = qRgb(0xFF, 0xFF, 0xFF);

// The text painted white on black by the viewer's painting code and font.
QImage paint(const QByteArray& text, QSizeF cell = QSizeF(6, 8), const GlyphFont& font = GlyphFont::builtIn())
{
    GlyphPainter painter(font);
    painter.setColours(Qt::white, Qt::black);
    painter.setGrid(CellGrid(cell));
    return painter.renderAll(ArtLines(std::make_shared<const std::string>(text.toStdString())));
}

int countLit(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += image.pixel(x, y) == lit ? 1 : 0;
        }
    }
    return count;
}

int countLit(const QImage& image)
{
    return countLit(image, image.rect());
}

// The cell's pixels, for comparing glyphs.
std::vector<QRgb> cellPixels(const QImage& image, int column)
{
    std::vector<QRgb> pixels;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 6; ++x) {
            pixels.push_back(image.pixel(column * 6 + x, y));
        }
    }
    return pixels;
}

} // namespace

class TestGlyphs : public QObject {
    Q_OBJECT
private slots:
    void builtInFontIsComplete();
    void fontRejectsWrongSizes();
    void unreadableFontFallsBackToBlank_data();
    void unreadableFontFallsBackToBlank();
    void fullBlocksMakeOneRectangle();
    void shadesGrowDarker();
    void halfBlocksFillTheirHalves_data();
    void halfBlocksFillTheirHalves();
    void boxLinesReachTheCellEdges();
    void glyphsAreDistinct();
    void imageIsExactlyTheText();
    void fractionalCellsTileWithoutGaps();
    void cellEdgesAgreeWithCellLookup();
};

void TestGlyphs::builtInFontIsComplete()
{
    QVERIFY(GlyphFont::fromFile(GlyphFont::resourcePath));
}

void TestGlyphs::fontRejectsWrongSizes()
{
    QVERIFY(GlyphFont::fromBytes(QByteArray(2048, '\0')));
    QVERIFY(!GlyphFont::fromBytes(QByteArray(2047, '\0')));
    QVERIFY(!GlyphFont::fromBytes(QByteArray(2049, '\0')));
    QVERIFY(!GlyphFont::fromBytes(QByteArray()));
    QVERIFY(!GlyphFont::fromFile(":/no/such/font.bin"));
}

void TestGlyphs::unreadableFontFallsBackToBlank_data()
{
    QTest::addColumn<QByteArray>("content");  // null: no file at all
    QTest::addColumn<bool>("loads");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("cut short") << QByteArray(GlyphFont::byteSize - 1, '\xFF') << false;
    QTest::newRow("too long") << QByteArray(GlyphFont::byteSize + 1, '\xFF') << false;
    QTest::newRow("a whole font") << QByteArray(GlyphFont::byteSize, '\xFF') << true;
}

// A font that cannot be read gives a warning naming it and paints every
// glyph as background, at the usual size.
void TestGlyphs::unreadableFontFallsBackToBlank()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, loads);
    QTemporaryDir folder;
    const QString path = folder.filePath("font.bin");
    if (!content.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    }
    if (!loads) {
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QString("The art font %1 is missing or damaged").arg(path)));
    }
    const GlyphFont font = GlyphFont::fromFileOrBlank(path);
    const QImage image = paint("\xDB\xDB\r\n\xDB\xDB", QSizeF(6, 8), font);
    QCOMPARE(image.size(), QSize(12, 16));
    QCOMPARE(countLit(image), loads ? 12 * 16 : 0);
}

void TestGlyphs::fullBlocksMakeOneRectangle()
{
    const QImage image = paint("\xDB\xDB\xDB\xDB\xDB\r\n\xDB\xDB\xDB\xDB\xDB");
    QCOMPARE(image.size(), QSize(30, 16));
    QCOMPARE(countLit(image), 30 * 16);
}

void TestGlyphs::shadesGrowDarker()
{
    const QImage image = paint("\xB0\xB1\xB2");
    const int light = countLit(image, QRect(0, 0, 6, 8));
    const int medium = countLit(image, QRect(6, 0, 6, 8));
    const int dark = countLit(image, QRect(12, 0, 6, 8));
    QVERIFY(0 < light);
    QVERIFY(light < medium);
    QVERIFY(medium < dark);
    QVERIFY(dark < 48);
}

void TestGlyphs::halfBlocksFillTheirHalves_data()
{
    QTest::addColumn<QByteArray>("glyph");
    QTest::addColumn<QRect>("half");
    QTest::newRow("lower 0xDC") << QByteArray("\xDC") << QRect(0, 4, 6, 4);
    QTest::newRow("left 0xDD") << QByteArray("\xDD") << QRect(0, 0, 3, 8);
    QTest::newRow("right 0xDE") << QByteArray("\xDE") << QRect(3, 0, 3, 8);
    QTest::newRow("upper 0xDF") << QByteArray("\xDF") << QRect(0, 0, 6, 4);
}

void TestGlyphs::halfBlocksFillTheirHalves()
{
    QFETCH(QByteArray, glyph);
    QFETCH(QRect, half);
    const QImage image = paint(glyph);
    QCOMPARE(countLit(image, half), 24);
    QCOMPARE(countLit(image), 24);
}

// Three in a row (and three stacked) must join into one unbroken line.
void TestGlyphs::boxLinesReachTheCellEdges()
{
    const QImage across = paint("\xC4\xC4\xC4");
    int fullRows = 0;
    for (int y = 0; y < 8; ++y) {
        fullRows += countLit(across, QRect(0, y, 18, 1)) == 18 ? 1 : 0;
    }
    QCOMPARE(fullRows, 1);

    const QImage down = paint("\xB3\r\n\xB3\r\n\xB3");
    int fullColumns = 0;
    for (int x = 0; x < 6; ++x) {
        fullColumns += countLit(down, QRect(x, 0, 1, 24)) == 24 ? 1 : 0;
    }
    QCOMPARE(fullColumns, 1);
}

void TestGlyphs::glyphsAreDistinct()
{
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte) {
        all += static_cast<char>(byte == '\r' ? 0 : byte); // CR is tested alone below
    }
    const QImage image = paint(all);
    const QImage crImage = paint("\r");
    std::set<std::vector<QRgb>> seen;
    for (int byte = 0; byte < 256; ++byte) {
        const auto pixels = byte == '\r' ? cellPixels(crImage, 0) : cellPixels(image, byte);
        const bool blank = std::all_of(pixels.begin(), pixels.end(), [](QRgb p) { return p != lit; });
        const bool shouldBeBlank = byte == 0x00 || byte == 0x20 || byte == 0xFF;
        QVERIFY2(blank == shouldBeBlank, qPrintable(QString::number(byte, 16)));
        if (!blank) {
            QVERIFY2(seen.insert(pixels).second, qPrintable(QString::number(byte, 16)));
        }
    }
}

// No margin: (longest line x 6) by (lines x 8), short lines padded with background.
void TestGlyphs::imageIsExactlyTheText()
{
    const QImage image = paint("\xDB\r\n\xDB\xDB\xDB\r\n");
    QCOMPARE(image.size(), QSize(18, 24));
    QCOMPARE(countLit(image), 4 * 48);
    QCOMPARE(countLit(image, QRect(6, 0, 12, 8)), 0);
    QVERIFY(paint("").isNull());
}

// 12 twips per pixel: cells of 7.5 x 10 pixels, edges rounded one by one.
void TestGlyphs::fractionalCellsTileWithoutGaps()
{
    const QImage blocks = paint("\xDB\xDB\xDB\xDB\r\n\xDB\xDB\xDB\xDB", QSizeF(7.5, 10));
    QCOMPARE(blocks.size(), QSize(30, 20));
    QCOMPARE(countLit(blocks), 30 * 20);

    const QImage down = paint("\xB3\r\n\xB3\r\n\xB3", QSizeF(7.5, 10));
    int fullColumns = 0;
    for (int x = 0; x < down.width(); ++x) {
        fullColumns += countLit(down, QRect(x, 0, 1, 30)) == 30 ? 1 : 0;
    }
    QVERIFY(fullColumns >= 1);

    const QImage halves = paint("\xDD\xDD", QSizeF(7.5, 10));
    QCOMPARE(countLit(halves, QRect(0, 0, 15, 10)), countLit(halves));
    QVERIFY(countLit(halves) >= 2 * 3 * 10); // at least a scaled half of each cell
}

void TestGlyphs::cellEdgesAgreeWithCellLookup()
{
    for (const double size : {6.0, 7.5, 4.8, 9.375, 10.0 / 3}) {
        const CellGrid grid(QSizeF(size, size));
        for (qint64 pixel = 0; pixel < 500; ++pixel) {
            const qint64 column = grid.columnAt(pixel);
            QVERIFY(grid.columnEdge(column) <= pixel);
            QVERIFY(pixel < grid.columnEdge(column + 1));
        }
    }
    const CellGrid design = CellGrid::forScale(TwipsPerPixel{15, 15});
    QCOMPARE(design.cellSize(), QSizeF(6, 8));
    QCOMPARE(CellGrid::forScale(TwipsPerPixel{12, 12}).cellSize(), QSizeF(7.5, 10));
}

QTEST_GUILESS_MAIN(TestGlyphs)
#include "tst_glyphs.moc"
