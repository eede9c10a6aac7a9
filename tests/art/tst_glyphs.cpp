/*
 * Checks the viewer's art glyph rendering by painting byte strings through GlyphPainter, with a
 * chosen cell size or font, and then inspecting the resulting QImage pixel by pixel. Helpers in
 * the anonymous namespace build test text, count pure white pixels, find repeat periods and stroke
 * widths, and turn artCellSizes() into data rows indexed by position, so each data-driven test
 * runs once per cell size. The tests cover font byte sizes and loading, the fallback to a blank
 * font, glyph uniqueness, block and line geometry, shade dithering, stem symmetry and the choice
 * of cell size for a screen resolution.
 */
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "art/artcell.h"
#include "art/artlines.h"
#include "art/glyphfont.h"
#include "art/glyphpainter.h"

namespace {

// Only pixels exactly equal to the white foreground count as lit; since painting is white on
// black, anything else, including a blended grey, counts as unlit.
const QRgb lit = qRgb(0xFF, 0xFF, 0xFF);

// The text painted white on black by the viewer's painting code and fonts.
QImage paint(const QByteArray& text, const ArtCell& cell)
{
    GlyphPainter painter;
    painter.setColours(Qt::white, Qt::black);
    painter.setCell(cell);
    // The ArtLines input holds a std::string made from the bytes through a shared pointer, so the
    // QByteArray need not outlive the call.
    return painter.renderAll(ArtLines(std::make_shared<const std::string>(text.toStdString())));
}

// Same as paint but with an explicit font instead of a cell size, so a loaded or blank GlyphFont
// can be rendered directly.
QImage paintWith(const QByteArray& text, const GlyphFont& font)
{
    GlyphPainter painter;
    painter.setColours(Qt::white, Qt::black);
    painter.setFont(font);
    return painter.renderAll(ArtLines(std::make_shared<const std::string>(text.toStdString())));
}

int countLit(const QImage& image, const QRect& area)
{
    int count = 0;
    // QRect bottom() and right() are inclusive, hence <= in both loops.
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

// rows x columns of the byte, lines separated by CR LF.
QByteArray block(char byte, int columns, int rows)
{
    QByteArray text;
    for (int row = 0; row < rows; ++row) {
        // The separator goes before every row but the first, so the text has no trailing line end;
        // block('X', 2, 2) is "XX\r\nXX".
        text += (row ? "\r\n" : "") + QByteArray(columns, byte);
    }
    return text;
}

// The smallest shift by which the whole picture repeats across (or down),
// up to limit; 0 if none does. A seam between cells breaks every period.
int period(const QImage& image, bool across, int limit)
{
    // Each shift compares every pixel with the one shift pixels to the right (or below) that still
    // lies inside the image, and the first shift at which all pairs match is returned. For a
    // checkerboard, shift 1 fails and shift 2 succeeds.
    for (int shift = 1; shift <= limit; ++shift) {
        bool repeats = true;
        for (int y = 0; repeats && y + (across ? 0 : shift) < image.height(); ++y) {
            for (int x = 0; repeats && x + (across ? shift : 0) < image.width(); ++x) {
                repeats = image.pixel(x, y) == image.pixel(x + (across ? shift : 0), y + (across ? 0 : shift));
            }
        }
        if (repeats) {
            return shift;
        }
    }
    return 0;
}

// Runs of adjacent columns lit in the most rows: the vertical strokes.
std::vector<int> stemWidths(const QImage& image)
{
    std::vector<int> litRows;
    for (int x = 0; x < image.width(); ++x) {
        litRows.push_back(countLit(image, QRect(x, 0, 1, image.height())));
    }
    // A run starts at a tallest column whose left neighbour is not tallest, and each further
    // tallest column lengthens the last run; lit counts [0,8,8,2,2,8,8,0] give widths {2,2}.
    const int tallest = *std::max_element(litRows.begin(), litRows.end());
    std::vector<int> widths;
    for (int x = 0; x < image.width(); ++x) {
        if (litRows[static_cast<std::size_t>(x)] == tallest) {
            if (x == 0 || litRows[static_cast<std::size_t>(x - 1)] != tallest) {
                widths.push_back(0);
            }
            ++widths.back();
        }
    }
    return widths;
}

// One row per cell size the art can be drawn at, named like "9x12".
void addCellRows()
{
    // The row's only data is the position in artCellSizes(), which cellAt looks up again in the
    // test.
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < artCellSizes().size(); ++i) {
        const QSize size = artCellSizes()[i].size();
        QTest::addRow("%dx%d", size.width(), size.height()) << static_cast<int>(i);
    }
}

ArtCell cellAt(int index)
{
    return artCellSizes()[static_cast<std::size_t>(index)];
}

} // namespace

class TestGlyphs : public QObject {
    Q_OBJECT
private slots:
    void builtInFontsAreComplete();
    void fontRejectsWrongSizes();
    void unreadableFontFallsBackToBlank_data();
    void unreadableFontFallsBackToBlank();
    void everyByteHasItsOwnGlyph_data();
    void everyByteHasItsOwnGlyph();
    void blocksAndLinesFitTheCell_data();
    void blocksAndLinesFitTheCell();
    void shadesAreSeamlessDithers_data();
    void shadesAreSeamlessDithers();
    void stemsAreEqual_data();
    void stemsAreEqual();
    void cellSizesAreWholeAndNeverStretched();
};

void TestGlyphs::builtInFontsAreComplete()
{
    // Every built-in font must load from its resource path at its own cell geometry; the path is
    // the failure message.
    for (const DrawnFontCell& drawn : drawnFontCells) {
        QVERIFY2(GlyphFont::fromFile(GlyphFont::resourcePath(drawn), drawn), qPrintable(GlyphFont::resourcePath(drawn)));
    }
}

void TestGlyphs::fontRejectsWrongSizes()
{
    // byteSize grows with the third field: {6,8,1,1} needs 2048 bytes, 256 × 8, and {7,10,2,1}
    // needs 2 × 256 × 10.
    const DrawnFontCell small{6, 8, 1, 1};
    const DrawnFontCell phased{7, 10, 2, 1};
    QCOMPARE(GlyphFont::byteSize(small), 2048);
    QCOMPARE(GlyphFont::byteSize(phased), 2 * 256 * 10);
    // Only the exact size loads: one byte short, one byte over, a buffer sized for another
    // geometry and an empty buffer are all refused, as is a resource path that does not exist.
    QVERIFY(GlyphFont::fromBytes(QByteArray(2048, '\0'), small));
    QVERIFY(!GlyphFont::fromBytes(QByteArray(2047, '\0'), small));
    QVERIFY(!GlyphFont::fromBytes(QByteArray(2049, '\0'), small));
    QVERIFY(!GlyphFont::fromBytes(QByteArray(2048, '\0'), phased));
    QVERIFY(!GlyphFont::fromBytes(QByteArray(), small));
    QVERIFY(!GlyphFont::fromFile(":/no/such/font.bin", small));
}

void TestGlyphs::unreadableFontFallsBackToBlank_data()
{
    QTest::addColumn<QByteArray>("content"); // null: no file at all
    QTest::addColumn<bool>("loads");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("cut short") << QByteArray(2047, '\xFF') << false;
    QTest::newRow("too long") << QByteArray(2049, '\xFF') << false;
    // A whole font of 0xFF bytes, which the test below expects to light every pixel of its cells.
    QTest::newRow("a whole font") << QByteArray(2048, '\xFF') << true;
}

// A font that cannot be read gives a warning naming it and paints every
// glyph as background, at the usual size.
void TestGlyphs::unreadableFontFallsBackToBlank()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, loads);
    QTemporaryDir folder;
    const QString path = folder.filePath("font.bin");
    // A null content row writes no file, so the path names a missing file inside the fresh
    // temporary folder.
    if (!content.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    }
    if (!loads) {
        // Only the rows that fail to load register this warning, with the exact path, as expected
        // output.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QString("The art font %1 is missing or damaged").arg(path)));
    }
    const GlyphFont font = GlyphFont::fromFileOrBlank(path, DrawnFontCell{6, 8, 1, 1});
    // Two by two full blocks at 6 × 8 pixels per cell give a 12 × 16 image; the blank font keeps
    // that size but lights nothing.
    const QImage image = paintWith(block('\xDB', 2, 2), font);
    QCOMPARE(image.size(), QSize(12, 16));
    QCOMPARE(countLit(image), loads ? 12 * 16 : 0);
}

void TestGlyphs::everyByteHasItsOwnGlyph_data()
{
    addCellRows();
}

// Every byte but the three blanks is lit and differs from every other, and
// the picture is exactly the text's cells, with no margin.
void TestGlyphs::everyByteHasItsOwnGlyph()
{
    QFETCH(int, index);
    const QSize cell = cellAt(index).size();
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte) {
        all += static_cast<char>(byte == '\r' ? 0 : byte); // CR ends a line: drawn alone below
    }
    const QImage image = paint(all, cellAt(index));
    // 256 bytes on one line, one cell each and no margin, so the width is 256 cell widths.
    QCOMPARE(image.size(), QSize(256 * cell.width(), cell.height()));
    const QImage crImage = paint("\r", cellAt(index));
    std::set<std::vector<QRgb>> seen;
    for (int byte = 0; byte < 256; ++byte) {
        // The glyph of each byte is cut out at x = byte × cell width; CR instead uses its own
        // one-character picture.
        const QImage glyph = byte == '\r' ? crImage : image.copy(byte * cell.width(), 0, cell.width(), cell.height());
        const bool blank = countLit(glyph) == 0;
        // Only 0x00, 0x20 and 0xFF may paint nothing; any other blank byte, or a lit one of these
        // three, fails with the byte in hex.
        QVERIFY2(blank == (byte == 0x00 || byte == 0x20 || byte == 0xFF), qPrintable(QString::number(byte, 16)));
        const auto* bits = reinterpret_cast<const QRgb*>(glyph.constBits());
        // Each lit glyph's raw pixels go into a set, and emplace returns false when an identical
        // picture is already stored, so two bytes sharing a glyph fail; the length divides the
        // byte count by four for 32-bit pixels.
        QVERIFY2(blank || seen.emplace(bits, bits + glyph.sizeInBytes() / 4).second, qPrintable(QString::number(byte, 16)));
    }
    // Lines of one, three and zero blocks: the width follows the longest line, and the empty third
    // line still takes a row.
    const QImage ragged = paint("\xDB\r\n\xDB\xDB\xDB\r\n", cellAt(index));
    QCOMPARE(ragged.size(), QSize(3 * cell.width(), 3 * cell.height())); // the final CR LF starts a line
    // Four full blocks in all.
    QCOMPARE(countLit(ragged), 4 * cell.width() * cell.height());
}

void TestGlyphs::blocksAndLinesFitTheCell_data()
{
    addCellRows();
}

// Blocks fill their part of the cell exactly; box lines are one font pixel
// thick (two lines for double ones) and join across cells and rows.
void TestGlyphs::blocksAndLinesFitTheCell()
{
    QFETCH(int, index);
    const ArtCell cell = cellAt(index);
    const int w = cell.size().width();
    const int h = cell.size().height();
    // Ten full blocks in two rows must light every pixel, so no gap may appear between cells or
    // rows.
    QCOMPARE(countLit(paint(block('\xDB', 5, 2), cell)), 5 * w * 2 * h);

    const QImage lower = paint("\xDC", cell);
    const QImage upper = paint("\xDF", cell);
    // The lower half covers rows h/2 to the bottom and the upper half rows 0 to h/2 - 1; with h =
    // 15 that is 8 and 7 rows. Their lit totals add up to one cell, so neither spills into the
    // other's half.
    QCOMPARE(countLit(lower, QRect(0, h / 2, w, h - h / 2)), w * (h - h / 2));
    QCOMPARE(countLit(lower) + countLit(upper), w * h);
    QCOMPARE(countLit(upper, QRect(0, 0, w, h / 2)), w * (h / 2));

    const QImage left = paint("\xDD", cell);
    const QImage right = paint("\xDE", cell);
    // The left half's width comes from its lit total over the cell height; the check below
    // confirms those pixels are the leftmost leftWidth columns.
    const int leftWidth = countLit(left) / h;
    const int drawnWidth = cell.drawn.width;
    QVERIFY(leftWidth % cell.scale == 0);
    // Half a drawn cell rounded either way, in whole font pixels: a drawn width of 9 at scale 2
    // allows 8 or 10 screen pixels.
    QVERIFY(leftWidth / cell.scale == drawnWidth / 2 || leftWidth / cell.scale == (drawnWidth + 1) / 2);
    QCOMPARE(countLit(left, QRect(0, 0, leftWidth, h)), leftWidth * h);
    // The right half must fill exactly the columns the left half leaves, with nothing lit outside
    // them.
    QCOMPARE(countLit(right, QRect(leftWidth, 0, w - leftWidth, h)), (w - leftWidth) * h);
    QCOMPARE(countLit(right), (w - leftWidth) * h);

    // Counts rows lit from edge to edge; a line broken at a cell seam gives no such row.
    const auto fullRows = [](const QImage& image) {
        int rows = 0;
        for (int y = 0; y < image.height(); ++y) {
            rows += countLit(image, QRect(0, y, image.width(), 1)) == image.width() ? 1 : 0;
        }
        return rows;
    };
    // Three single horizontal lines give one font pixel, scale screen rows, of full rows; the
    // double line gives two such lines.
    QCOMPARE(fullRows(paint("\xC4\xC4\xC4", cell)), cell.scale);
    QCOMPARE(fullRows(paint("\xCD\xCD\xCD", cell)), 2 * cell.scale);
    // Vertical lines stacked three rows high are turned a quarter turn, so their columns become
    // rows for fullRows.
    const QImage down = paint(block('\xB3', 1, 3), cell).transformed(QTransform().rotate(90));
    QCOMPARE(fullRows(down), cell.scale);
    const QImage doubleDown = paint(block('\xBA', 1, 3), cell).transformed(QTransform().rotate(90));
    QCOMPARE(fullRows(doubleDown), 2 * cell.scale);
}

void TestGlyphs::shadesAreSeamlessDithers_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<char>("shade");
    QTest::addColumn<double>("share");
    for (std::size_t i = 0; i < artCellSizes().size(); ++i) {
        const QSize size = artCellSizes()[i].size();
        // The expected share of lit pixels: a quarter, a half and three quarters for the light,
        // medium and dark shades.
        QTest::addRow("%dx%d light", size.width(), size.height()) << static_cast<int>(i) << '\xB0' << 0.25;
        QTest::addRow("%dx%d medium", size.width(), size.height()) << static_cast<int>(i) << '\xB1' << 0.5;
        QTest::addRow("%dx%d dark", size.width(), size.height()) << static_cast<int>(i) << '\xB2' << 0.75;
    }
}

// A block of shade cells is one regular pattern with a short period across
// and down, whatever the cell's width: no seam where cells meet.
void TestGlyphs::shadesAreSeamlessDithers()
{
    QFETCH(int, index);
    QFETCH(char, shade);
    QFETCH(double, share);
    const ArtCell cell = cellAt(index);
    const QImage image = paint(block(shade, 5, 5), cell);
    const double litShare = double(countLit(image)) / (image.width() * image.height());
    QVERIFY2(qAbs(litShare - share) < 0.07, qPrintable(QString::number(litShare)));
    // A period of at most four font pixels must hold both across and down the whole 5 × 5 block,
    // so a pattern that restarted out of step at a cell edge would fail.
    const int limit = 4 * cell.scale;
    QVERIFY2(period(image, true, limit) != 0, "repeats across");
    QVERIFY2(period(image, false, limit) != 0, "repeats down");
}

void TestGlyphs::stemsAreEqual_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<char>("letter");
    for (std::size_t i = 0; i < artCellSizes().size(); ++i) {
        const QSize size = artCellSizes()[i].size();
        for (const char letter : {'H', 'M', 'N', 'U'}) {
            QTest::addRow("%dx%d %c", size.width(), size.height(), letter) << static_cast<int>(i) << letter;
        }
    }
}

// The two vertical strokes of a letter are equally wide.
void TestGlyphs::stemsAreEqual()
{
    QFETCH(int, index);
    QFETCH(char, letter);
    const std::vector<int> stems = stemWidths(paint(QByteArray(1, letter), cellAt(index)));
    // Exactly two runs of tallest columns, and they must match in width.
    QCOMPARE(stems.size(), std::size_t{2});
    QCOMPARE(stems.front(), stems.back());
}

// Six points at each scale: 8, 10, 12, 14, 16 pixels high at 96, 120, 144,
// 168, 192 dpi; 192 dpi is the 96 dpi font twice, never a fractional size.
void TestGlyphs::cellSizesAreWholeAndNeverStretched()
{
    for (const ArtCell& cell : artCellSizes()) {
        // Every offered cell is its drawn size times a whole scale.
        QCOMPARE(cell.size(), QSize(cell.drawn.width, cell.drawn.height) * cell.scale);
    }
    const float design = designTwipsPerPixel;
    const struct {
        int dpi;
        int height;
    } scales[] = {{96, 8}, {120, 10}, {144, 12}, {168, 14}, {192, 16}, {240, 20}, {288, 24}, {72, 8}, {110, 8}};
    for (const auto& scale : scales) {
        // 1440 twips per inch: 96 dpi gives 15 twips per pixel and 192 dpi gives 7.5, the same on
        // both axes.
        const float tpp = 1440.0F / static_cast<float>(scale.dpi);
        const ArtCell cell = artCellSizes()[static_cast<std::size_t>(displayCellIndex({tpp, tpp}))];
        QVERIFY2(cell.size().height() == scale.height, qPrintable(QString::number(scale.dpi)));
    }
    // Half the design twips per pixel, twice the design density, must pick the 8-pixel-high drawn
    // font at scale 2.
    const ArtCell twice = artCellSizes()[static_cast<std::size_t>(displayCellIndex({design / 2, design / 2}))];
    QCOMPARE(twice.scale, 2);
    QCOMPARE(twice.drawn.height, 8);
}

QTEST_GUILESS_MAIN(TestGlyphs)
#include "tst_glyphs.moc"
