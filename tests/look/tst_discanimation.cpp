// The disc animation: two frames raised in turn while the music plays, the
// red cross always above them.

#include <QtTest>

#include "doubles/mainwindowfixture.h"
#include "platform/linecontrol.h"
#include "platform/picture.h"
#include "platform/timer.h"

namespace {

// Which disc frame lies in front, by the window's own stacking order.
int frontDisc(FrmMain& w)
{
    // Among siblings, later children paint on top, so the frame with the higher index is in front.
    const QObjectList& order = w.children();
    return order.indexOf(&w.cd(1)) > order.indexOf(&w.cd(2)) ? 1 : 2;
}

bool crossAboveDiscs(FrmMain& w)
{
    const QObjectList& order = w.children();
    // The front frame's index; both cross lines must come after it.
    const qsizetype discs = std::max(order.indexOf(&w.cd(1)), order.indexOf(&w.cd(2)));
    return order.indexOf(&w.line(11)) > discs && order.indexOf(&w.line(12)) > discs;
}

} // namespace

class TestDiscAnimation : public QObject {
    Q_OBJECT
private slots:
    void framesAlternateAndSurviveARestart()
    {
        MainWindowFixture fixture;
        FrmMain& w = fixture.load();
        QVERIFY(w.animate().isEnabled());
        // Frame 2 is in front after loading, and each animate_Timer call brings the other one
        // forward.
        QCOMPARE(frontDisc(w), 2);

        w.disc().animate_Timer();
        QCOMPARE(frontDisc(w), 1);
        QVERIFY(crossAboveDiscs(w));
        w.disc().animate_Timer();
        QCOMPARE(frontDisc(w), 2);
        w.disc().animate_Timer();
        QCOMPARE(frontDisc(w), 1);

        // Music off disables the timer and shows both cross lines; music on hides them, and the
        // next tick brings frame 2 forward with the cross still above.
        w.music().sndOff_Click();
        QVERIFY(!w.animate().isEnabled());
        QVERIFY(!w.line(11).isHidden() && !w.line(12).isHidden());
        QCOMPARE(w.disc().cdFrame(), 2);
        w.music().sndOn_Click();
        QVERIFY(w.line(11).isHidden() && w.line(12).isHidden());
        w.disc().animate_Timer();
        QCOMPARE(frontDisc(w), 2);
        QVERIFY(crossAboveDiscs(w));
    }

    void theTimerDrivesTheFrames()
    {
        MainWindowFixture fixture;
        FrmMain& w = fixture.load();
        // The real timer runs here; each wait allows up to 2000 ms for the front frame to change.
        QTRY_COMPARE_WITH_TIMEOUT(frontDisc(w), 1, 2000);
        QTRY_COMPARE_WITH_TIMEOUT(frontDisc(w), 2, 2000);
    }
};

QTEST_MAIN(TestDiscAnimation)
#include "tst_discanimation.moc"
