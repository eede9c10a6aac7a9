// Start-up to hand-over through the real timers: the splash loads the main
// window once, and the hand-over removes the splash and shows the main window.

#include <QtTest>

#include "app/application.h"
#include "app/frmload.h"
#include "doubles/fakeplatform.h"
#include "doubles/fakesoundengine.h"
#include "mainwindow/frmmain.h"
#include "music/soundlibrary.h"
#include "platform/timer.h"

class TestApplication : public QObject {
    Q_OBJECT
private slots:
    void startUpHandsOverOnce()
    {
        FakePlatform fakes;
        // Each load of the main window loads the song once: the engine counts the loads.
        auto fake = std::make_unique<FakeSoundEngine>();
        const FakeSoundEngine& engine = *fake;
        SoundLibrary sound(std::move(fake));
        QTemporaryDir pack;
        Application app(fakes.platform(), sound, QFile::encodeName(pack.path()).toStdString());
        app.start();
        QPointer<FrmLoad> splash(app.frmLoad());
        QVERIFY(splash && splash->isVisible());
        QCOMPARE(splash->size(), QSize(362, 173));

        QTRY_VERIFY_WITH_TIMEOUT(app.frmMain() != nullptr, 5000);
        FrmMain* main = app.frmMain();
        QVERIFY(!main->isVisible());
        // Later ticks of the splash's Timer1 find the window loaded.
        int laterTicks = 0;
        QObject::connect(&splash->Timer1(), &Timer::tick, splash, [&laterTicks] { ++laterTicks; });
        QTRY_VERIFY_WITH_TIMEOUT(laterTicks >= 3, 5000);
        QCOMPARE(engine.loadCalls, 1);

        QTRY_VERIFY_WITH_TIMEOUT(main->isVisible(), 10000);
        QTRY_VERIFY(splash.isNull());
        QCOMPARE(engine.loadCalls, 1);
    }

    // The splash centres itself where the desktop lets a window place itself;
    // on a native Wayland surface it leaves the place to the compositor.
    void theSplashIsCentredWhereWindowsPlaceThemselves_data()
    {
        QTest::addColumn<bool>("placeThemselves");
        QTest::newRow("X11, Windows, XWayland") << true;
        QTest::newRow("native Wayland") << false;
    }

    void theSplashIsCentredWhereWindowsPlaceThemselves()
    {
        QFETCH(bool, placeThemselves);
        FakePlatform fakes;
        fakes.windows.placeThemselves = placeThemselves;
        SoundLibrary sound(std::make_unique<FakeSoundEngine>());
        QTemporaryDir pack;
        Application app(fakes.platform(), sound, QFile::encodeName(pack.path()).toStdString());
        app.start();
        FrmLoad* splash = app.frmLoad();
        QCOMPARE(splash->testAttribute(Qt::WA_Moved), placeThemselves);
        if (placeThemselves)
            QCOMPARE(splash->geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
    }
};

QTEST_MAIN(TestApplication)
#include "tst_application.moc"
