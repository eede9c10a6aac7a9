// Twip-to-pixel conversion, the art menus' name order, colour values and
// path bytes.

#include <QtTest>

#include "platform/colour.h"
#include "platform/namesort.h"
#include "platform/pathbytes.h"
#include "platform/twips.h"

// Registering TwipRect lets QFETCH and addColumn use it as a data column type.
Q_DECLARE_METATYPE(TwipRect)

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void twipRectanglesBecomeWholePixels_data()
    {
        QTest::addColumn<TwipRect>("twips");
        QTest::addColumn<float>("twipsPerPixel");
        QTest::addColumn<QRect>("pixels");
        // Each value divides evenly by 15: 1080/15 = 72, 1800/15 = 120, 1215/15 = 81, 495/15 = 33.
        QTest::newRow("exact") << TwipRect{1080, 1800, 1215, 495} << 15.f << QRect(72, 120, 81, 33);
        // The left edge 7735/15 = 515.67 rounds to 516 and the right edge 7975/15 = 531.67 rounds
        // to 532, so the width is 16 from the rounded edges.
        QTest::newRow("fraction rounds each edge") << TwipRect{7735, 330, 240, 240} << 15.f << QRect(516, 22, 16, 16);
        // The bottom edge is 1370/15 = 91.33, which rounds to 91, giving a height of 91 - 75 = 16
        // rather than 245/15 = 16.33.
        QTest::newRow("short by a third") << TwipRect{7245, 1125, 660, 245} << 15.f << QRect(483, 75, 44, 16);
        // Negative edges divide the same way: the right edge is -90/15 = -6, so the width is -6 -
        // (-16) = 10.
        QTest::newRow("negative") << TwipRect{-240, -360, 150, 285} << 15.f << QRect(-16, -24, 10, 19);
        // At 12 twips a pixel, these twips give the same pixels as the exact row.
        QTest::newRow("120 dpi") << TwipRect{864, 1440, 972, 396} << 12.f << QRect(72, 120, 81, 33);
    }

    void twipRectanglesBecomeWholePixels()
    {
        QFETCH(TwipRect, twips);
        QFETCH(float, twipsPerPixel);
        QFETCH(QRect, pixels);
        // The test passes the same factor for both axes.
        QCOMPARE(toPixels(twips, {twipsPerPixel, twipsPerPixel}), pixels);
    }

    void namesSortIgnoringCaseAndStably()
    {
        std::vector<std::string> names = {"b.asc", "A.nfo", "a.nfo", ".nfo", "B.asc", "10.asc", "\xE9.asc"};
        sortNames(names);
        // '.' (0x2E) sorts before '1' (0x31), and byte 0xE9 sorts after every ASCII name. Case
        // pairs come out upper case first even where the lower-case name was listed first.
        const std::vector<std::string> expected = {".nfo", "10.asc", "A.nfo", "a.nfo", "B.asc", "b.asc", "\xE9.asc"};
        QCOMPARE(names, expected);
    }

    void colourValuesAreBlueGreenRed()
    {
        QPalette palette;
        palette.setColor(QPalette::WindowText, QColor(1, 2, 3));
        QCOMPARE(resolveColour(Colours::gold, palette), QColor(0xDA, 0x95, 0x4A));
        QCOMPARE(resolveColour(Colours::amber, palette), QColor(0xC2, 0x79, 0x27));
        QCOMPARE(resolveColour(Colours::red, palette), QColor(255, 0, 0));
        // windowText comes from the palette given, so the (1, 2, 3) set above is returned.
        QCOMPARE(resolveColour(Colours::windowText, palette), QColor(1, 2, 3));
        // colourValue turns a colour back into the Colours value that resolves to it.
        QCOMPARE(colourValue(QColor(0xDA, 0x95, 0x4A)), Colours::gold);
    }

    void pathBytesRoundTrip()
    {
        // Not valid UTF-8: a name listed from a folder opens as it was listed.
        const std::string latin1Name = "caf\xE9 &\tart.asc";
        // The lone byte 0xE9, the space, the '&' and the tab all survive the round trip unchanged.
        QCOMPARE(pathBytes(fileSystemPath(latin1Name)), latin1Name);
        const std::string utf8Name = "\xC3\xA9t\xC3\xA9.nfo";
        QCOMPARE(pathText(utf8Name), QStringLiteral("\u00E9t\u00E9.nfo"));
        QCOMPARE(pathBytes(QStringLiteral("\u00E9t\u00E9.nfo")), utf8Name);
    }
};

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
