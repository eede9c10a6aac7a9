// frmMain's load handler, the hand-over from the splash window in either
// order, and closing.

#include <QtTest>

#include "art/artview.h"
#include "doubles/mainwindowfixture.h"
#include "mainwindow/menus.h"
#include "platform/hotspotlabel.h"
#include "platform/timer.h"

namespace {

// A sound engine whose start-up lets Timer1 tick in the middle of the load
// handler, as a slow load would.
class TickDuringLoad : public FakeSoundEngine {
public:
    // Hook that openDevice runs before passing on to the plain fake; it is left empty until the
    // test sets it, because it needs the window, which exists only after create().
    std::function<void()> duringOpen;
    bool openDevice(int mixRate) override
    {
        if (duringOpen)
            duringOpen();
        // Calling the base afterwards keeps the fake's own result and call counts, so the hook
        // only adds a tick and changes nothing else.
        return FakeSoundEngine::openDevice(mixRate);
    }
};

} // namespace

class TestLifecycle : public QObject {
    Q_OBJECT
private slots:
    void loadSetsTheStartState()
    {
        MainWindowFixture fixture;
        // The file ends in "\r\n", but the text expected below does not, so the load drops the
        // trailing line break.
        fixture.writeFile("quillfen.nfo", "Quillfen\r\nArt Pack 01\r\n");
        FrmMain& w = fixture.load();
        QVERIFY(w.menus());
        // At start no item is chosen from an artist's menu; a later choice sets the index, as
        // tst_scalechange shows with 1.
        QCOMPARE(w.artistMenus()->selectedN(), -1);
        QVERIFY(w.menus()->schemes().mnuGold().isChecked());
        QVERIFY(!w.menus()->schemes().mnuBlack().isChecked());
        QVERIFY(!w.menus()->schemes().mnuWhite().isChecked());
        QCOMPARE(w.disc().cdFrame(), 1);
        QVERIFY(w.Timer1().isEnabled());
        // The line buffer holds the text, and the art area shares it.
        QCOMPARE(QByteArray::fromStdString(w.artArea().lineBuffer()), QByteArray("Quillfen\r\nArt Pack 01"));
        QCOMPARE(QByteArray::fromStdString(w.txtASCIIborder().text()), QByteArray("Quillfen\r\nArt Pack 01"));
        QCOMPARE(w.txtASCIIborder().foreColor(), Colours::gold);
        // After the load the window stays hidden and the splash stays alive: the hand-over waits
        // for Timer1's tick.
        QVERIFY(!w.isVisible());
        QCOMPARE(fixture.splashDestroyed, 0);
        QCOMPARE(fixture.fakes.messageBox.shown.size(), std::size_t{0});
    }

    void missingPackFilesLeaveAnEmptyArtArea()
    {
        MainWindowFixture fixture;
        // No quillfen.nfo is written and the song load fails, so both the text and the music are
        // missing; the load must still end without a beep and hand over on the tick.
        fixture.sound->loadSucceeds = false;
        FrmMain& w = fixture.load();
        QVERIFY(w.txtASCIIborder().text().empty());
        QVERIFY(w.sndOn().isHidden() && w.sndOff().isHidden());
        QCOMPARE(fixture.fakes.beeper.beeps, 0);
        w.Timer1_Timer();
        QVERIFY(w.isVisible());
    }

    void handOverAfterTheTickWhenTheLoadEndsFirst()
    {
        MainWindowFixture fixture;
        FrmMain& w = fixture.load();
        QVERIFY(!w.isVisible());
        // One tick after the load has ended does the whole hand-over: it stops the timer, shows
        // the window and destroys the splash once.
        w.Timer1_Timer();
        QVERIFY(!w.Timer1().isEnabled());
        QVERIFY(w.isVisible());
        QCOMPARE(fixture.splashDestroyed, 1);
    }

    void handOverAtTheEndOfTheLoadWhenTheTickComesFirst()
    {
        MainWindowFixture fixture;
        auto engine = std::make_unique<TickDuringLoad>();
        TickDuringLoad* ticking = engine.get();
        // The engine goes into the library before create(), and the raw pointer is kept so the
        // hook can be set once the window exists.
        fixture.soundLibrary = std::make_unique<SoundLibrary>(std::move(engine));
        FrmMain& w = fixture.create();
        // Starts true so that, if the hook never runs, the check after Form_Load fails instead of
        // passing by default.
        bool shownDuringTick = true;
        ticking->duringOpen = [&] {
            w.Timer1_Timer();
            shownDuringTick = w.isVisible();
        };
        // Form_Load is called directly, since create() built the window without loading it; the
        // tick then fires from inside openDevice.
        w.Form_Load();
        // A tick that comes during the load must not show the window; the hand-over is put off to
        // the end of the load, and it still happens only once.
        QVERIFY(!shownDuringTick);
        QVERIFY(!w.Timer1().isEnabled());
        QVERIFY(w.isVisible());
        QCOMPARE(fixture.splashDestroyed, 1);
    }

    void handOverComesTwoAndAHalfSecondsAfterTheLoad()
    {
        MainWindowFixture fixture;
        QElapsedTimer sinceLoad;
        sinceLoad.start();
        FrmMain& w = fixture.load();
        // The 10-second timeout only leaves room on a slow machine; the real check is the 2500 ms
        // lower bound below.
        QTRY_VERIFY_WITH_TIMEOUT(w.isVisible(), 10000);
        QVERIFY(sinceLoad.elapsed() >= 2500);
        QCOMPARE(fixture.splashDestroyed, 1);
        QVERIFY(!w.Timer1().isEnabled());
        // The timer ticks once only: nothing more happens later.
        QTest::qWait(300);
        // After 300 ms more there is still one destroyed splash, so the timer did not tick again.
        QCOMPARE(fixture.splashDestroyed, 1);
    }

    void closingUnloadsAndEndsTheProgram()
    {
        MainWindowFixture fixture;
        FrmMain& w = fixture.load();
        w.Timer1_Timer();
        // Label4_Click closes the window: the menus are released, the sound library is closed once
        // and the program is ended once.
        w.Label4_Click();
        QCOMPARE(w.menus(), nullptr);
        QCOMPARE(fixture.sound->closeCalls, 1);
        QCOMPARE(fixture.programEnded, 1);
    }

    void anyCloseRequestUnloads()
    {
        MainWindowFixture fixture;
        // The engine fails at load, so the close path is checked without a working sound engine.
        fixture.sound->engineFails = true;
        FrmMain& w = fixture.load();
        w.Timer1_Timer();
        // A bare QCloseEvent stands for any close request; the window must accept it and end the
        // program exactly as Label4 does.
        QCloseEvent request;
        QApplication::sendEvent(&w, &request);
        QVERIFY(request.isAccepted());
        QCOMPARE(fixture.programEnded, 1);
    }
};

QTEST_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
