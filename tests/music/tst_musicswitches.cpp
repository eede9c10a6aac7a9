// The music at load and its two switches, with the animation timer and the
// red cross kept in step.

#include <QtTest>

#include "doubles/mainwindowfixture.h"
#include "platform/hotspotlabel.h"
#include "platform/linecontrol.h"
#include "platform/timer.h"

namespace {

// The state the behaviour holds, checked against what the controls show: the
// switch that changes it, the disc timer running exactly while the music
// plays, and the red cross up whenever it does not.
MusicState stateOf(FrmMain& w)
{
    const MusicState state = w.music().state();
    const bool playing = state == MusicState::playing;
    if (w.sndOff().isHidden() == playing || w.sndOn().isHidden() == (state == MusicState::stopped)
        || w.animate().isEnabled() != playing || w.line(11).isHidden() != playing
        || w.line(12).isHidden() != playing)
        qFatal("the music controls do not show the music state");
    return state;
}

} // namespace

Q_DECLARE_METATYPE(MusicState)

class TestMusicSwitches : public QObject {
    Q_OBJECT
private slots:
    void startAtLoad_data()
    {
        QTest::addColumn<bool>("engineFails");
        QTest::addColumn<bool>("deviceOpens");
        QTest::addColumn<bool>("songLoads");
        QTest::addColumn<bool>("songPlays");
        QTest::addColumn<MusicState>("state");
        QTest::newRow("playing") << false << true << true << true << MusicState::playing;
        QTest::newRow("engine fails") << true << true << true << true << MusicState::unavailable;
        QTest::newRow("init false") << false << false << true << true << MusicState::unavailable;
        QTest::newRow("file missing") << false << true << false << true << MusicState::unavailable;
        QTest::newRow("play false") << false << true << true << false << MusicState::unavailable;
    }

    void startAtLoad()
    {
        QFETCH(bool, engineFails);
        QFETCH(bool, deviceOpens);
        QFETCH(bool, songLoads);
        QFETCH(bool, songPlays);
        QFETCH(MusicState, state);
        MainWindowFixture fixture;
        fixture.sound->engineFails = engineFails;
        fixture.sound->openSucceeds = deviceOpens;
        fixture.sound->loadSucceeds = songLoads;
        fixture.sound->playSucceeds = songPlays;
        FrmMain& w = fixture.load();
        QCOMPARE(stateOf(w), state);
        QCOMPARE(fixture.fakes.beeper.beeps, 0);
        QVERIFY(w.Timer1().isEnabled());
        if (!engineFails && deviceOpens) {
            QCOMPARE(fixture.sound->lastMixRate, 44100);
            QCOMPARE(fixture.sound->lastLoadedPath, fixture.path("k-moor.XM"));
        }
    }

    void switchingOffAndOnRestartsTheSong()
    {
        MainWindowFixture fixture;
        FrmMain& w = fixture.load();
        QVERIFY(w.music().songHandle() != 0);
        w.music().sndOff_Click();
        QCOMPARE(stateOf(w), MusicState::stopped);
        QCOMPARE(w.music().songHandle(), SongHandle{0});
        QVERIFY(!fixture.sound->isPlaying());
        w.music().sndOn_Click();
        QCOMPARE(stateOf(w), MusicState::playing);
        QCOMPARE(fixture.sound->loadCalls, 2);
        QCOMPARE(fixture.sound->playCalls, 2);
        QCOMPARE(fixture.sound->openCalls, 1);
        QVERIFY(fixture.sound->isPlaying());
    }

    void switchOnFailures()
    {
        MainWindowFixture fixture;
        FrmMain& w = fixture.load();
        w.music().sndOff_Click();

        // The file cannot be loaded: a beep, and the switch stays.
        fixture.sound->loadSucceeds = false;
        w.music().sndOn_Click();
        QCOMPARE(fixture.fakes.beeper.beeps, 1);
        QCOMPARE(stateOf(w), MusicState::stopped);

        // The song loads but does not play: no beep, the loaded song is kept.
        fixture.sound->loadSucceeds = true;
        fixture.sound->playSucceeds = false;
        w.music().sndOn_Click();
        QCOMPARE(fixture.fakes.beeper.beeps, 1);
        QCOMPARE(stateOf(w), MusicState::stopped);
        QVERIFY(w.music().songHandle() != 0);

        // Back to normal: a later click starts the music.
        fixture.sound->playSucceeds = true;
        w.music().sndOn_Click();
        QCOMPARE(stateOf(w), MusicState::playing);
    }
};

QTEST_MAIN(TestMusicSwitches)
#include "tst_musicswitches.moc"
