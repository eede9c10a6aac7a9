// The one-time rescaling for displays whose scale is not 15 twips per pixel.

#include <QtTest>

#include "art/artview.h"
#include "doubles/mainwindowfixture.h"
#include "platform/hotspotlabel.h"
#include "platform/linecontrol.h"
#include "platform/picture.h"

namespace {

// Every rectangle and line end in pixels, to compare one scale with another.
QList<QRect> pixelLayout(FrmMain& w)
{
    QList<QRect> layout{w.rect(), w.txtASCIIborder().geometry(), w.cd(1).geometry(), w.cd(2).geometry(),
                        w.sndOn().geometry(), w.sndOff().geometry()};
    for (int n = 1; n <= 9; ++n)
        layout << w.Label(n).geometry();
    for (int n = 2; n <= 5; ++n)
        layout << w.image(n).geometry();
    for (int n = 1; n <= 12; ++n)
        layout << QRect(w.line(n).pixelFrom(), w.line(n).pixelTo());
    return layout;
}

} // namespace

class TestRescale : public QObject {
    Q_OBJECT
private slots:
    void designScaleIsNotRescaled()
    {
        MainWindowFixture fixture;
        FrmMain& w = fixture.load();
        QCOMPARE(w.twipsWidth(), 8055.f);
        QCOMPARE(w.twipsHeight(), 8730.f);
        QCOMPARE(w.Label(1).twips().left(), 1080.f);
    }

    void twelveTwipsPerPixelScalesEveryTwipValue()
    {
        MainWindowFixture fixture({12, 12});
        FrmMain& w = fixture.load();
        QCOMPARE(w.twipsWidth(), 6444.f);
        QCOMPARE(w.twipsHeight(), 6984.f);
        const TwipRect art = w.txtASCIIborder().twips().rect();
        QCOMPARE(art.left, 132.f);
        QCOMPARE(art.top, 2052.f);
        QCOMPARE(art.width, 6180.f);
        QCOMPARE(art.height, 4692.f);
        const TwipRect label1 = w.Label(1).twips().rect();
        QCOMPARE(label1.left, 864.f);
        QCOMPARE(label1.top, 1440.f);
        QCOMPARE(label1.width, 972.f);
        QCOMPARE(label1.height, 396.f);
        QCOMPARE(w.line(1).x1(), 864.f);
        QCOMPARE(w.line(1).x2(), 1812.f);
        QCOMPARE(w.line(1).y1(), 1440.f);
        QCOMPARE(w.cd(1).twips().left(), 6188.f);
        QCOMPARE(w.cd(1).twips().top(), 264.f);
        QCOMPARE(w.cd(1).size(), QSize(16, 16));
    }

    void everyScaleGivesTheDesignPixels_data()
    {
        QTest::addColumn<float>("twipsPerPixel");
        QTest::newRow("120 dpi") << 12.f;
        QTest::newRow("144 dpi") << 10.f;
    }

    void everyScaleGivesTheDesignPixels()
    {
        QFETCH(float, twipsPerPixel);
        MainWindowFixture design;
        MainWindowFixture scaled({twipsPerPixel, twipsPerPixel});
        QCOMPARE(pixelLayout(scaled.load()), pixelLayout(design.load()));
        QCOMPARE(scaled.window().size(), QSize(537, 582));
    }

    void fractionalPositionsKeepTheirFraction()
    {
        MainWindowFixture fixture({12, 12});
        FrmMain& w = fixture.load();
        // cd lies at 515.67 pixels before and after.
        QVERIFY(qAbs(w.cd(1).twips().left() / 12.f - 7735.f / 15.f) < 1e-3f);
        QVERIFY(qAbs(w.line(5).x2() / 12.f - 4970.f / 15.f) < 1e-3f);
    }

    void eachAxisUsesItsOwnFactor()
    {
        MainWindowFixture fixture({12, 10});
        FrmMain& w = fixture.create();
        w.scale().resizeItAll();
        QCOMPARE(w.twipsWidth(), 8055.f * 0.8f);
        QVERIFY(qAbs(w.twipsHeight() - 8730.f * 10 / 15) < 0.01f);
        QCOMPARE(w.Label(4).twips().left(), 6600.f * 0.8f);
        QVERIFY(qAbs(w.Label(4).twips().top() - 315.f * 10 / 15) < 0.01f);
        QCOMPARE(w.size(), QSize(537, 582));
    }

    void onlyTheHorizontalScaleDecides()
    {
        MainWindowFixture fixture({15, 12});
        FrmMain& w = fixture.load();
        QCOMPARE(w.twipsHeight(), 8730.f);
    }
};

QTEST_MAIN(TestRescale)
#include "tst_rescale.moc"
