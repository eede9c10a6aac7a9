// The one-time rescaling for displays whose scale is not 15 twips per pixel:
// in pixels, the window and every control stay where the skin expects them.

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
    // Fractional design places (cd at 515.67 pixels, the ends of Line5 to
    // Line10) round to the same pixels as at the design scale.
    void everyScaleGivesTheDesignPixels_data()
    {
        QTest::addColumn<float>("across");
        QTest::addColumn<float>("down");
        QTest::newRow("120 dpi") << 12.f << 12.f;
        QTest::newRow("144 dpi") << 10.f << 10.f;
        QTest::newRow("each axis its own factor") << 12.f << 10.f;
    }

    void everyScaleGivesTheDesignPixels()
    {
        QFETCH(float, across);
        QFETCH(float, down);
        MainWindowFixture design;
        MainWindowFixture scaled({across, down});
        QCOMPARE(pixelLayout(scaled.load()), pixelLayout(design.load()));
        QCOMPARE(scaled.window().size(), QSize(537, 582));
    }

    // The horizontal scale alone decides: at 15 across nothing is rescaled,
    // so at 12 down the window and its controls are taller in pixels.
    void onlyTheHorizontalScaleDecides()
    {
        MainWindowFixture fixture({15, 12});
        FrmMain& w = fixture.load();
        QCOMPARE(w.size(), QSize(537, 728)); // 8730 twips, 727.5 pixels
        QCOMPARE(w.Label(1).geometry(), QRect(72, 150, 81, 41));
    }
};

QTEST_MAIN(TestRescale)
#include "tst_rescale.moc"
