// The splash window: its size, the frame animation back and forth with one
// timer at a time, and the request that loads the main window once.

#include <QtTest>

#include "app/frmload.h"
#include "platform/timer.h"

namespace {

// Which Timer2 element is enabled: 0, 1, or -1 when none or both are.
int enabledElement(FrmLoad& splash)
{
    const bool forwards = splash.Timer2(0).isEnabled();
    const bool backwards = splash.Timer2(1).isEnabled();
    if (forwards == backwards)
        return -1;
    return forwards ? 0 : 1;
}

// The frame the window shows, as its pixels tell; -1 for none of the seven.
int shownFrame(FrmLoad& splash)
{
    const QImage shown = splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int frame = 0; frame < FrmLoad::frameCount; ++frame) {
        const QImage picture(QStringLiteral(":/splash/frame-%1.png").arg(frame));
        if (shown == picture.convertToFormat(QImage::Format_RGB32))
            return frame;
    }
    return -1;
}

// The handler the platform would call: the enabled element's.
void tick(FrmLoad& splash)
{
    splash.Timer2_Timer(enabledElement(splash));
}

} // namespace

class TestSplash : public QObject {
    Q_OBJECT
private slots:
    void loadSizesTheWindowToOneFrame()
    {
        FrmLoad splash({});
        splash.Form_Load();
        QCOMPARE(splash.size(), QSize(362, 173));
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(splash.Timer1().isEnabled());
        QCOMPARE(enabledElement(splash), 0);
        QCOMPARE(splash.Timer2(1).interval(), 150);
        QCOMPARE(shownFrame(splash), 0);
    }

    // What the window shows, tick by tick: the end frames twice in a row.
    void framesPlayBackAndForth()
    {
        FrmLoad splash({});
        splash.Form_Load();
        const QList<int> cycle = {0, 1, 2, 3, 4, 5, 6, 6, 5, 4, 3, 2, 1, 0};
        QList<int> seen;
        for (int step = 0; step < 2 * cycle.size(); ++step) {
            tick(splash);
            QVERIFY2(enabledElement(splash) != -1, "exactly one Timer2 element is enabled");
            QVERIFY(splash.backFrame() >= 0 && splash.backFrame() <= 6);
            seen << shownFrame(splash);
        }
        QCOMPARE(seen, cycle + cycle);
    }

    void directionTurnsOnTheEndFrames()
    {
        FrmLoad splash({});
        splash.Form_Load();
        for (int step = 0; step < 7; ++step)
            tick(splash);
        QCOMPARE(enabledElement(splash), 1);
        QCOMPARE(splash.backFrame(), 6);
        for (int step = 0; step < 7; ++step)
            tick(splash);
        QCOMPARE(enabledElement(splash), 0);
        QCOMPARE(splash.backFrame(), 0);
    }

    void everyTickOfTimer1AsksForTheMainWindow()
    {
        int requests = 0;
        FrmLoad splash([&] { ++requests; });
        splash.Form_Load();
        // Nothing is asked before the splash is on screen.
        splash.Timer1_Timer();
        QCOMPARE(requests, 0);
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QTRY_VERIFY_WITH_TIMEOUT(requests >= 3, 5000);
        // The timer stays enabled: loading an existing window does nothing,
        // which the application guarantees (tst_application).
        QVERIFY(splash.Timer1().isEnabled());
    }

    void unloadStopsEverything()
    {
        auto* splash = new FrmLoad({});
        QPointer<FrmLoad> alive(splash);
        splash->Form_Load();
        splash->show();
        splash->unload();
        QVERIFY(!splash->isVisible());
        QVERIFY(!splash->Timer1().isEnabled());
        QCOMPARE(enabledElement(*splash), -1);
        QTRY_VERIFY(alive.isNull());
    }
};

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
