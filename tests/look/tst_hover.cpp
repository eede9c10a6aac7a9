// Hover and press feedback on the hotspots, driven by real pointer events.

#include <QtTest>

#include "art/artview.h"
#include "doubles/mainwindowfixture.h"
#include "mainwindow/design.h"
#include "platform/hotspotlabel.h"
#include "platform/linecontrol.h"
#include "platform/picture.h"

namespace {

void send(QWidget& target, QEvent::Type type, Qt::MouseButton button = Qt::NoButton,
          Qt::MouseButtons held = Qt::NoButton)
{
    const QPointF local(2, 2);
    // Delivered at once through sendEvent, at local point (2, 2) with its matching global
    // position.
    QMouseEvent event(type, local, target.mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

void moveOver(QWidget& target)
{
    send(target, QEvent::MouseMove);
}

// The colour of both frame lines of each artist hotspot.
QList<ColourValue> lineColours(FrmMain& w)
{
    QList<ColourValue> colours;
    for (int hotspot = 0; hotspot < 5; ++hotspot) {
        const ColourValue upper = w.line(2 * hotspot + 1).borderColor();
        const ColourValue lower = w.line(2 * hotspot + 2).borderColor();
        // When the two lines differ, a fixed marker replaces them, so a half-coloured frame fails
        // the comparison.
        colours << (upper == lower ? upper : 0xDEADBEEF);
    }
    return colours;
}

// Hotspot -1 leaves all five frames in the window-text colour and ignores colour.
QList<ColourValue> allNormalExcept(int hotspot, ColourValue colour)
{
    QList<ColourValue> colours(5, Colours::windowText);
    if (hotspot >= 0)
        colours[hotspot] = colour;
    return colours;
}

QList<int> shownPictures(FrmMain& w)
{
    QList<int> shown;
    // Only pictures 2 to 5 are hover pictures: close, music, information and contact.
    for (int picture = 2; picture <= 5; ++picture) {
        if (!w.image(picture).isHidden())
            shown << picture;
    }
    return shown;
}

} // namespace

class TestHover : public QObject {
    Q_OBJECT
private slots:
    void artistHotspotHoverPressRelease()
    {
        MainWindowFixture fixture;
        FrmMain& w = fixture.load();
        // Label 6 frames hotspot 1.
        HotspotLabel& kettro = w.Label(6);

        moveOver(kettro);
        QCOMPARE(lineColours(w), allNormalExcept(1, Colours::white));

        // A press turns the frame amber and sets the down flag; moving while it is held keeps
        // amber.
        send(kettro, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton);
        QCOMPARE(lineColours(w), allNormalExcept(1, Colours::amber));
        QVERIFY(w.hover().buttonDown(1));
        moveOver(kettro);
        QCOMPARE(lineColours(w), allNormalExcept(1, Colours::amber));

        // Release returns every frame to normal, not white; only the next move lights it again.
        send(kettro, QEvent::MouseButtonRelease, Qt::RightButton);
        QCOMPARE(lineColours(w), allNormalExcept(-1, 0));
        QVERIFY(!w.hover().buttonDown(1));
        moveOver(kettro);
        QCOMPARE(lineColours(w), allNormalExcept(1, Colours::white));
    }

    void onlyOneArtistHotspotIsWhite()
    {
        MainWindowFixture fixture;
        FrmMain& w = fixture.load();
        for (int hotspot = 0; hotspot < 5; ++hotspot) {
            // design::artistHotspots maps each hotspot index to its label.
            moveOver(w.Label(design::artistHotspots[hotspot].label));
            QCOMPARE(lineColours(w), allNormalExcept(hotspot, Colours::white));
        }
    }

    void functionHotspotsShowOnlyTheirPicture_data()
    {
        QTest::addColumn<int>("label");
        QTest::addColumn<int>("picture");
        QTest::newRow("close") << 4 << 2;
        QTest::newRow("music") << 8 << 3;
        QTest::newRow("information") << 5 << 4;
        QTest::newRow("contact") << 9 << 5;
    }

    void functionHotspotsShowOnlyTheirPicture()
    {
        QFETCH(int, label);
        QFETCH(int, picture);
        MainWindowFixture fixture;
        FrmMain& w = fixture.load();
        QVERIFY(!w.sndOff().isHidden());
        // Picture 2 is shown and Label 1 hovered first, so the test proves a function hotspot
        // hides other pictures and returns the lit artist frame to normal.
        w.image(2).show();
        moveOver(w.Label(1));
        moveOver(w.Label(label));
        QCOMPARE(shownPictures(w), QList<int>{picture});
        QCOMPARE(lineColours(w), allNormalExcept(-1, 0));
        // The window body clears everything.
        moveOver(w);
        QVERIFY(shownPictures(w).isEmpty());
    }

    void musicAreaWithoutSwitchesShowsNothing()
    {
        MainWindowFixture fixture;
        // With the device failing to open, no music switch is shown over the area.
        fixture.sound->openSucceeds = false;
        FrmMain& w = fixture.load();
        moveOver(w.Label(2));
        // Label 2 lights its frame first; Label 8 must then clear it and show no picture.
        moveOver(w.Label(8));
        QVERIFY(shownPictures(w).isEmpty());
        QCOMPARE(lineColours(w), allNormalExcept(-1, 0));
    }

    void buttonOverOutsideTheHotspotsChangesNoLine()
    {
        MainWindowFixture fixture;
        FrmMain& w = fixture.load();
        moveOver(w.Label(4));
        // Label 3 frames hotspot 3, which is left pressed while buttonOver is called with indexes
        // outside 0 to 4.
        send(w.Label(3), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        const QList<ColourValue> hotspot3Pressed = allNormalExcept(3, Colours::amber);
        w.hover().buttonOver(5, false, HoverPicture::close);
        QCOMPARE(shownPictures(w), QList<int>{2});
        // After buttonOver(5, ...) the down flag of hotspot 3 is clear, yet its frame stays amber.
        QVERIFY(!w.hover().buttonDown(3));
        QCOMPARE(lineColours(w), hotspot3Pressed);
        // Index -1 with the music picture clears the close picture and shows none in its place,
        // still leaving the pressed frame.
        w.hover().buttonOver(-1, false, HoverPicture::music);
        QVERIFY(shownPictures(w).isEmpty());
        QCOMPARE(lineColours(w), hotspot3Pressed);
        QCOMPARE(w.hover().lineLook(3), LineLook::pressed);
    }

    void eventsInAnyOrderStayConsistent()
    {
        MainWindowFixture fixture;
        FrmMain& w = fixture.load();
        // A release with no press, a press on Label 2 (hotspot 4), then a release over Label 6:
        // hotspot 4 alone stays amber.
        send(w.Label(1), QEvent::MouseButtonRelease, Qt::LeftButton);
        send(w.Label(2), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        send(w.Label(6), QEvent::MouseButtonRelease, Qt::LeftButton);
        QCOMPARE(lineColours(w), allNormalExcept(4, Colours::amber));
        // The art area's viewport returns every frame to normal and leaves no down flag set.
        moveOver(*w.txtASCIIborder().viewport());
        QCOMPARE(lineColours(w), allNormalExcept(-1, 0));
        for (int hotspot = 0; hotspot < 5; ++hotspot)
            QVERIFY(!w.hover().buttonDown(hotspot));
    }

    void clickOnTheCloseHighlightHidesIt()
    {
        MainWindowFixture fixture;
        FrmMain& w = fixture.load();
        moveOver(w.Label(4));
        QCOMPARE(shownPictures(w), QList<int>{2});
        // Press and release on the close highlight hide it, and programEnded stays 0.
        send(w.image(2), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        send(w.image(2), QEvent::MouseButtonRelease, Qt::LeftButton);
        QVERIFY(shownPictures(w).isEmpty());
        QCOMPARE(fixture.programEnded, 0);
    }

    void normalLinesUseTheDesktopWindowTextColour()
    {
        MainWindowFixture fixture;
        FrmMain& w = fixture.load();
        QPalette palette = w.palette();
        // Normal frame lines must be painted with this palette colour, read back from a grab of
        // the window.
        palette.setColor(QPalette::WindowText, QColor(0x12, 0x34, 0x56));
        w.setPalette(palette);
        moveOver(w.Label(6));
        moveOver(w);
        const QImage screen = w.grab().toImage();
        // Two sample pixels on frame lines; the second lies on Label 6's frame, which turns white
        // when hovered.
        QCOMPARE(screen.pixelColor(100, 154), QColor(0x12, 0x34, 0x56));
        QCOMPARE(screen.pixelColor(200, 120), QColor(0x12, 0x34, 0x56));
        moveOver(w.Label(6));
        QCOMPARE(w.grab().toImage().pixelColor(200, 120), QColor(Qt::white));
    }
};

QTEST_MAIN(TestHover)
#include "tst_hover.moc"
