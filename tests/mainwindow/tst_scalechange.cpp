// A display scale that changes while the window is open: the window becomes
// what a start at the new scale shows, and keeps what the user did.

#include <QScrollBar>
#include <QtTest>

#include "art/artview.h"
#include "doubles/mainwindowfixture.h"
#include "look/colourschemes.h"
#include "platform/filelistbox.h"
#include "platform/hotspotlabel.h"
#include "platform/linecontrol.h"
#include "platform/picture.h"
#include "platform/textbox.h"

namespace {

// Copies a TwipRect into a QRectF so twip layouts can be compared with QList equality.
QRectF asRect(const TwipRect& r)
{
    return {r.left, r.top, r.width, r.height};
}

// Every twip value the layout sets, and every control's pixels: two windows
// with equal layouts give equal lists, exactly.
QList<QRectF> layoutOf(FrmMain& w)
{
    // The first two entries are the window's size in twips and its rectangle in pixels.
    QList<QRectF> layout{QRectF(0, 0, w.twipsWidth(), w.twipsHeight()), QRectF(w.rect())};
    QList<TwipGeometry*> boxes{&w.txtASCIIborder().twips(), &w.cd(1).twips(), &w.cd(2).twips(),
                               &w.sndOn().twips(), &w.sndOff().twips(), &w.Text1().twips(), &w.File1().twips()};
    for (int n = 1; n <= 9; ++n)
        boxes << &w.Label(n).twips();
    for (int n = 2; n <= 5; ++n)
        boxes << &w.image(n).twips();
    for (TwipGeometry* box : boxes)
        layout << asRect(box->rect());
    // Direct children are listed in findChildren order, so the two windows compared must create
    // their controls in the same order.
    for (QWidget* control : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        layout << QRectF(control->geometry());
    for (int n = 1; n <= 12; ++n) {
        const LineControl& line = w.line(n);
        // Each line adds a rectangle spanned by its two ends in twips and then one spanned by its
        // pixel ends; a QRect built from two points includes both corners.
        layout << QRectF(QPointF(line.x1(), line.y1()), QPointF(line.x2(), line.y2()))
               << QRectF(QRect(line.pixelFrom(), line.pixelTo()));
    }
    return layout;
}

QScrollBar& downBar(FrmMain& w)
{
    // The art text box's own scroll bars; the tests set and read the scroll position through them.
    return *w.txtASCIIborder().verticalScrollBar();
}

QScrollBar& acrossBar(FrmMain& w)
{
    return *w.txtASCIIborder().horizontalScrollBar();
}

// A text larger than the art area at any scale, with a line per row number.
QByteArray tallText()
{
    QByteArray text;
    // 300 rows, each a four-digit row number, a space, 150 copies of one letter and CRLF. For
    // example, row 27 is "0027 " followed by 150 'B's, since 27 % 26 = 1.
    for (int row = 0; row < 300; ++row)
        text += QByteArray::number(row).rightJustified(4, '0') + ' ' + QByteArray(150, char('A' + row % 26)) + "\r\n";
    return text;
}

// The user's choices: a scrolled text, the white scheme, an art item chosen
// from Kettro's menu, the music switched off.
void makeChoices(MainWindowFixture& fixture)
{
    FrmMain& w = fixture.window();
    // The fake popup is primed to answer index 1 before Label6 is clicked. It is cleared right
    // after, so the answer does not carry over to later popups.
    fixture.fakes.popupMenus.chooseIndex(1);
    emit w.Label(6).clicked();
    fixture.fakes.popupMenus.choose = nullptr;
    w.colourSchemes()->mnuWhite_Click();
    w.music().sndOff_Click();
    // The scroll positions are set last, after the scheme and music changes that could affect the
    // text box.
    downBar(w).setValue(40);
    acrossBar(w).setValue(7);
}

void writePack(MainWindowFixture& fixture)
{
    fixture.writeFile("quillfen.nfo", "info");
    fixture.writeFile("kettro/one.asc", "first");
    // Only two.asc is taller and wider than the art area, so it gives both scroll bars a range to
    // scroll in.
    fixture.writeFile("kettro/two.asc", tallText());
    fixture.writeFile("k-moor.XM", "module");
}

QList<bool> hiddenControls(FrmMain& w)
{
    QList<bool> hidden;
    for (QWidget* control : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        hidden << control->isHidden();
    return hidden;
}

QImage picture(FrmMain& w)
{
    // Renders the whole window to an image, so two windows can be compared pixel for pixel.
    return w.grab().toImage();
}

} // namespace

class TestScaleChange : public QObject {
    Q_OBJECT
private slots:
    void aChangeGivesTheLayoutOfAStartAtTheNewScale_data()
    {
        QTest::addColumn<float>("from");
        QTest::addColumn<float>("to");
        // The scales are twips per pixel, 1440 divided by the dpi: 15 at 96 dpi, 12 at 120 dpi and
        // 10 at 144 dpi.
        QTest::newRow("96 -> 144 dpi") << 15.f << 10.f;
        QTest::newRow("96 -> 120 dpi") << 15.f << 12.f;
        QTest::newRow("144 -> 96 dpi") << 10.f << 15.f;
        QTest::newRow("120 -> 144 dpi") << 12.f << 10.f;
        QTest::newRow("144 -> 120 dpi") << 10.f << 12.f;
    }

    void aChangeGivesTheLayoutOfAStartAtTheNewScale()
    {
        QFETCH(float, from);
        QFETCH(float, to);
        MainWindowFixture changed({from, from});
        writePack(changed);
        changed.load();
        makeChoices(changed);
        // Only this window sees the change while it is open; the fresh one below starts at the
        // target scale with the same pack and the same choices.
        changed.fakes.display.change({to, to});

        MainWindowFixture fresh({to, to});
        writePack(fresh);
        fresh.load();
        makeChoices(fresh);

        QCOMPARE(layoutOf(changed.window()), layoutOf(fresh.window()));
        // In pixels the window is 537 by 582 at every scale, both before and after a change.
        QCOMPARE(changed.window().size(), QSize(537, 582));
        QCOMPARE(downBar(changed.window()).maximum(), downBar(fresh.window()).maximum());
        QCOMPARE(acrossBar(changed.window()).maximum(), acrossBar(fresh.window()).maximum());
        // The rendered image must match too, so glyph size, colours and scroll offset all follow
        // the new scale.
        QCOMPARE(picture(changed.window()), picture(fresh.window()));
    }

    void aChangeBackRestoresTheFirstPictureExactly()
    {
        MainWindowFixture fixture;
        writePack(fixture);
        FrmMain& w = fixture.load();
        makeChoices(fixture);
        const QList<QRectF> layout = layoutOf(w);
        const QImage before = picture(w);

        fixture.fakes.display.change({10, 10});
        // Glyphs are larger at 144 dpi, so the picture really changes before it is changed back
        // through 120 dpi.
        QVERIFY(picture(w) != before); // the glyphs are larger at 144 dpi
        fixture.fakes.display.change({12, 12});
        fixture.fakes.display.change({15, 15});
        QCOMPARE(layoutOf(w), layout);
        QCOMPARE(picture(w), before);
    }

    void theUsersStateStays()
    {
        MainWindowFixture fixture;
        writePack(fixture);
        FrmMain& w = fixture.load();
        makeChoices(fixture);
        // Moved before the change, to check that a change of scale keeps the window where the user
        // put it.
        w.move(123, 45);
        const std::string shown = w.txtASCIIborder().text();
        const QList<bool> hidden = hiddenControls(w);

        fixture.fakes.display.change({10, 10});
        QCOMPARE(w.txtASCIIborder().text(), shown);
        // The same value of 40 keeps the same top row even though the range is larger at 144 dpi.
        QCOMPARE(downBar(w).value(), 40); // the same row at the top: the range grew
        QCOMPARE(acrossBar(w).value(), 7);
        QCOMPARE(w.colourSchemes()->inForce(), Scheme::whiteOnBlack);
        QCOMPARE(w.artistMenus()->selectedN(), 1);
        QCOMPARE(w.music().state(), MusicState::stopped);
        QCOMPARE(hiddenControls(w), hidden); // switches, cross, disc and highlights
        QCOMPARE(w.pos(), QPoint(123, 45));
    }

    void theScrollPositionKeepsItsCellsAsFarAsTheRangeAllows()
    {
        // Starts at 144 dpi, where the glyphs are largest and the scroll ranges are widest, then
        // scrolls to the end of both bars.
        MainWindowFixture fixture({10, 10});
        writePack(fixture);
        FrmMain& w = fixture.load();
        makeChoices(fixture);
        downBar(w).setValue(downBar(w).maximum());
        acrossBar(w).setValue(acrossBar(w).maximum());

        // Smaller glyphs show more cells: the last rows and columns come into view.
        fixture.fakes.display.change({15, 15});
        // At 96 dpi more cells fit, so the maxima shrink and each value is clamped to its new
        // maximum. The picture then matches a fresh window scrolled to its ends.
        QCOMPARE(downBar(w).value(), downBar(w).maximum());
        QCOMPARE(acrossBar(w).value(), acrossBar(w).maximum());
        MainWindowFixture fresh;
        writePack(fresh);
        fresh.load();
        makeChoices(fresh);
        downBar(fresh.window()).setValue(downBar(fresh.window()).maximum());
        acrossBar(fresh.window()).setValue(acrossBar(fresh.window()).maximum());
        QCOMPARE(picture(w), picture(fresh.window()));
    }

    void aDragGoesOnWithTheSamePointUnderThePointer()
    {
        MainWindowFixture fixture;
        FrmMain& w = fixture.load();
        w.move(100, 200);
        // The grab point is in window coordinates and is pressed at the window's global position.
        const QPoint grab(300, 60);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(grab), QPointF(w.mapToGlobal(grab)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &press);
        QVERIFY(w.drag().dragging());

        fixture.fakes.display.change({10, 10});
        fixture.fakes.cursor.position = QPoint(700, 400);
        w.drag().follow();
        // With the window grabbed at (300, 60) and the cursor at (700, 400), the window goes to
        // (400, 340), even though the scale changed during the drag.
        QCOMPARE(w.pos(), QPoint(700, 400) - grab);
    }

    void aReportWithoutAChangeOrBeforeLoadChangesNothing()
    {
        MainWindowFixture fixture({12, 12});
        // The window is only created, so a report at this point must not rescale anything.
        FrmMain& w = fixture.create();
        // Created, not loaded: no rescaling yet; the load lays out for the scale it finds.
        fixture.fakes.display.change({10, 10});
        // 8055 twips is 537 pixels times 15, the unscaled design width. After the load at 10 twips
        // per pixel it is 537 × 10 = 5370.
        QCOMPARE(w.twipsWidth(), 8055.f);
        w.Form_Load();
        QCOMPARE(w.twipsWidth(), 5370.f);
        const QList<QRectF> layout = layoutOf(w);
        // A second report of the scale already in force must leave every value as it was.
        fixture.fakes.display.change({10, 10});
        QCOMPARE(layoutOf(w), layout);
        MainWindowFixture fresh({10, 10});
        QCOMPARE(layout, layoutOf(fresh.load()));
    }
};

QTEST_MAIN(TestScaleChange)
#include "tst_scalechange.moc"
