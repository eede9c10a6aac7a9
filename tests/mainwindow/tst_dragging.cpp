// Dragging the frameless window by its body with any mouse button.

#include <QtTest>

#include "art/artview.h"
#include "doubles/mainwindowfixture.h"
#include "platform/hotspotlabel.h"
#include "platform/picture.h"

namespace {

// Builds a mouse event whose global position is the local point mapped through the target, and
// delivers it with sendEvent, so the handler has run by the time this returns. For a press, button
// and held are the same button; for a release, held is what stays down afterwards.
void send(QWidget& target, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(local), QPointF(target.mapToGlobal(local)), button, held, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

// The pointer moves to a screen position and the body gets the move.
void movePointer(MainWindowFixture& fixture, QPoint screen, Qt::MouseButtons held)
{
    // The fake cursor is moved before the event is sent, so handling of the move finds the pointer
    // already at the new screen spot.
    fixture.fakes.cursor.position = screen;
    FrmMain& w = fixture.window();
    // The local point is measured from where the window is before this move: screen (400,260) with
    // the window at (100,200) gives local (300,60).
    send(w, QEvent::MouseMove, screen - w.pos(), Qt::NoButton, held);
}

} // namespace

// Each drag test sends synthetic presses, moves and releases straight to the window and reads back
// its position and drag state.
class TestDragging : public QObject {
    Q_OBJECT
private slots:
    // Three buttons at 15 twips per pixel, plus the left button at 12. The expected positions are
    // the same for every row, so pixel motion is not scaled by twips.
    void anyButtonDragsTheWindow_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<float>("twipsPerPixel");
        QTest::newRow("left") << Qt::LeftButton << 15.f;
        QTest::newRow("right") << Qt::RightButton << 15.f;
        QTest::newRow("middle") << Qt::MiddleButton << 15.f;
        QTest::newRow("left at 120 dpi") << Qt::LeftButton << 12.f;
    }

    void anyButtonDragsTheWindow()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(float, twipsPerPixel);
        // The same twips-per-pixel value serves both axes.
        MainWindowFixture fixture({twipsPerPixel, twipsPerPixel});
        FrmMain& w = fixture.load();
        // A known start, so each expected position is plain arithmetic.
        w.move(100, 200);
        const QPoint grab(300, 60);
        send(w, QEvent::MouseButtonPress, grab, button, button);
        QVERIFY(w.drag().dragging());

        // The first move does not jump: the grabbed point stays under the pointer.
        movePointer(fixture, QPoint(100, 200) + grab, button);
        // The pointer sits at (100,200)+(300,60), exactly over the grabbed point, so the offset is
        // zero and the window stays put.
        QCOMPARE(w.pos(), QPoint(100, 200));
        // A pointer shift of (37,-12) moves the window by the same amount: (100+37, 200-12) gives
        // (137,188).
        movePointer(fixture, QPoint(100, 200) + grab + QPoint(37, -12), button);
        QCOMPARE(w.pos(), QPoint(137, 188));

        // Releasing with nothing held ends the drag. The later move to (500,500) must then leave
        // the window at (137,188).
        send(w, QEvent::MouseButtonRelease, grab, button, Qt::NoButton);
        QVERIFY(!w.drag().dragging());
        movePointer(fixture, QPoint(500, 500), Qt::NoButton);
        QCOMPARE(w.pos(), QPoint(137, 188));
    }

    void aSecondButtonGrabsAgain()
    {
        MainWindowFixture fixture;
        FrmMain& w = fixture.load();
        w.move(0, 0);
        send(w, QEvent::MouseButtonPress, {300, 60}, Qt::LeftButton, Qt::LeftButton);
        movePointer(fixture, {310, 70}, Qt::LeftButton);
        // From (0,0), a grab at (300,60) and a pointer at (310,70) put the window at (10,10).
        QCOMPARE(w.pos(), QPoint(10, 10));
        // The second press lands at the pointer's current place in the window.
        send(w, QEvent::MouseButtonPress, {250, 40}, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
        // The pointer at (260,50) is exactly over the point re-grabbed by the right press, so the
        // window must not jump.
        movePointer(fixture, QPoint(10, 10) + QPoint(250, 40), Qt::LeftButton | Qt::RightButton);
        QCOMPARE(w.pos(), QPoint(10, 10));
        // Releasing the right button while the left is still held ends the drag. It is not carried
        // on by the remaining button.
        send(w, QEvent::MouseButtonRelease, {250, 40}, Qt::RightButton, Qt::LeftButton);
        QVERIFY(!w.drag().dragging());
    }

    void pressesOnControlsStartNoDrag()
    {
        MainWindowFixture fixture;
        FrmMain& w = fixture.load();
        // Image2 starts hidden, so it is shown here to take part like a visible highlight.
        w.image(2).show();
        const QList<QWidget*> controls = {w.txtASCIIborder().viewport(), &w.txtASCIIborder(), &w.Label(1),
                                          &w.Label(4), &w.image(2), &w.cd(1)};
        for (QWidget* control : controls) {
            // Both a single press and a double-click are tried on each control. Neither may start
            // a drag.
            for (QEvent::Type press : {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick}) {
                QMouseEvent event(press, QPointF(1, 1), QPointF(control->mapToGlobal(QPoint(1, 1))), Qt::LeftButton,
                                  Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(control, &event);
                // The class name in the failure message tells which control started a drag.
                QVERIFY2(!w.drag().dragging(), qPrintable(control->metaObject()->className()));
            }
        }
    }

    // Where a window cannot place itself (a native Wayland surface), the
    // press hands the drag to the compositor, which moves the window under
    // the pointer; the viewer then moves nothing itself.
    void whereWindowsCannotPlaceThemselvesTheCompositorDrags_data()
    {
        QTest::addColumn<bool>("placeThemselves");
        QTest::addColumn<int>("systemMoves");
        // Where windows place themselves, the viewer drags and no system move is asked for. Native
        // Wayland asks for exactly one.
        QTest::newRow("X11, Windows, XWayland") << true << 0;
        QTest::newRow("native Wayland") << false << 1;
    }

    void whereWindowsCannotPlaceThemselvesTheCompositorDrags()
    {
        QFETCH(bool, placeThemselves);
        QFETCH(int, systemMoves);
        MainWindowFixture fixture;
        // The fake is set before load so the window sees it from the start.
        fixture.fakes.windows.placeThemselves = placeThemselves;
        FrmMain& w = fixture.load();
        w.move(100, 200);
        send(w, QEvent::MouseButtonPress, {300, 60}, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(fixture.fakes.windows.systemMoves, systemMoves);
        QCOMPARE(w.drag().dragging(), placeThemselves);
        movePointer(fixture, QPoint(100, 200) + QPoint(300, 60) + QPoint(25, 5), Qt::LeftButton);
        // A move of (25,5) takes the window from (100,200) to (125,205) only when the viewer drags
        // itself.
        QCOMPARE(w.pos(), placeThemselves ? QPoint(125, 205) : QPoint(100, 200));
        // A press on a hotspot is no drag on any desktop.
        send(w.Label(6), QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
        // The count is unchanged, so the hotspot press asked for no system move.
        QCOMPARE(fixture.fakes.windows.systemMoves, systemMoves);
    }

    void movingWithoutAPressOnlyClearsHighlights()
    {
        MainWindowFixture fixture;
        FrmMain& w = fixture.load();
        w.move(40, 40);
        w.image(4).show();
        // With no button held, the move to (400,400) leaves the window at (40,40) and hides the
        // shown Image4.
        movePointer(fixture, {400, 400}, Qt::NoButton);
        QCOMPARE(w.pos(), QPoint(40, 40));
        QVERIFY(w.image(4).isHidden());
    }
};

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class is defined in
// this .cpp.
QTEST_MAIN(TestDragging)
#include "tst_dragging.moc"
