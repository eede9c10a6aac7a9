// frmMain as created: every control's pixel rectangle, visibility and
// stacking, and which control a pointer event reaches where they overlap.

#include <QtTest>

#include "art/artview.h"
#include "assets/iconsizes.h"
#include "doubles/mainwindowfixture.h"
#include "platform/filelistbox.h"
#include "platform/hotspotlabel.h"
#include "platform/linecontrol.h"
#include "platform/picture.h"
#include "platform/textbox.h"
#include "platform/timer.h"

namespace {

// One row of the inventory: a name for failure messages, an accessor for the control, its expected
// geometry in pixels, and whether it is hidden at creation.
struct ExpectedRect {
    const char* name;
    // A plain function pointer, so captureless lambdas and the template accessors below both fit
    // it.
    QWidget* (*control)(FrmMain&);
    QRect pixels;
    bool hidden;
};

// The number is fixed at compile time, which turns each indexed accessor into a plain function
// that fits the control field.
template <int N>
QWidget* label(FrmMain& w)
{
    return &w.Label(N);
}

template <int N>
QWidget* image(FrmMain& w)
{
    return &w.image(N);
}

template <int N>
QWidget* disc(FrmMain& w)
{
    return &w.cd(N);
}

// Pixels at 15 twips per pixel; fractional edges (cd at 515.67) round to
// the nearest pixel.
const ExpectedRect inventory[] = {
    {"txtASCIIborder", [](FrmMain& w) -> QWidget* { return &w.txtASCIIborder(); }, {11, 171, 515, 391}, false},
    {"File1", [](FrmMain& w) -> QWidget* { return &w.File1(); }, {32, 0, 41, 19}, true},
    {"Text1", [](FrmMain& w) -> QWidget* { return &w.Text1(); }, {-16, -24, 10, 19}, false},
    {"cd(2)", disc<2>, {516, 22, 16, 16}, false},
    {"cd(1)", disc<1>, {516, 22, 16, 16}, false},
    {"Label9", label<9>, {473, 110, 56, 13}, false},
    {"Image5", image<5>, {473, 109, 54, 14}, true},
    {"Label7", label<7>, {232, 121, 100, 32}, false},
    {"Label6", label<6>, {160, 121, 65, 33}, false},
    {"Label3", label<3>, {336, 120, 81, 33}, false},
    {"Label2", label<2>, {416, 120, 49, 33}, false},
    {"Label1", label<1>, {72, 120, 81, 33}, false},
    {"Label4", label<4>, {440, 21, 41, 20}, false},
    {"sndOn", [](FrmMain& w) -> QWidget* { return &w.sndOn(); }, {483, 75, 44, 16}, true},
    {"sndOff", [](FrmMain& w) -> QWidget* { return &w.sndOff(); }, {483, 75, 44, 16}, true},
    {"Label8", label<8>, {483, 74, 44, 17}, false},
    {"Image2", image<2>, {442, 21, 40, 18}, true},
    {"Image3", image<3>, {485, 74, 42, 17}, true},
    {"Label5", label<5>, {484, 92, 44, 17}, false},
    {"Image4", image<4>, {481, 91, 46, 17}, true},
};

// One drawn line: its design number, its pixel end points, and the colour it starts with.
struct ExpectedLine {
    int number;
    QPoint from;
    QPoint to;
    QColor colourAtStart; // invalid: the window-text system colour
};

const ExpectedLine lineInventory[] = {
    {1, {72, 120}, {151, 120}, Qt::black},      {2, {72, 154}, {151, 154}, {}},   {3, {160, 120}, {220, 120}, {}},
    {4, {160, 154}, {220, 154}, {}},            {5, {230, 120}, {331, 120}, {}},  {6, {230, 154}, {331, 154}, {}},
    {7, {341, 120}, {411, 120}, {}},            {8, {341, 154}, {411, 154}, {}},  {9, {420, 120}, {464, 120}, {}},
    {10, {420, 154}, {464, 154}, {}},           {11, {512, 40}, {533, 19}, Qt::red}, {12, {533, 40}, {512, 19}, Qt::red},
};

} // namespace

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    // Uses create(), so the window is checked as constructed.
    void windowIsTheSkinSize()
    {
        MainWindowFixture fixture;
        FrmMain& w = fixture.create();
        QCOMPARE(w.size(), QSize(537, 582));
        QCOMPARE(w.windowTitle(), QStringLiteral("Quillfen Art Pack 01"));
        QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
        // Every size of the icon pictures, which the menu entry's icon is
        // installed at too.
        QList<QSize> sizes;
        // Each entry becomes a square size, compared in iconSizes order with the icon's sizes.
        for (int size : iconSizes)
            sizes << QSize(size, size);
        QCOMPARE(w.windowIcon().availableSizes(), sizes);
    }

    void everyControlLandsOnItsDesignPixels()
    {
        MainWindowFixture fixture;
        FrmMain& w = fixture.create();
        for (const ExpectedRect& expected : inventory) {
            QWidget* control = expected.control(w);
            // Both position and size must match, as must the hidden flag. The name identifies the
            // failing row.
            QVERIFY2(control->geometry() == expected.pixels, expected.name);
            QVERIFY2(control->isHidden() == expected.hidden, expected.name);
        }
        // Both timers start disabled; only their intervals are set at creation.
        QVERIFY(!w.Timer1().isEnabled());
        QVERIFY(!w.animate().isEnabled());
        QCOMPARE(w.Timer1().interval(), 2500);
        QCOMPARE(w.animate().interval(), 250);
    }

    void linesRunBetweenTheirDesignPixels()
    {
        MainWindowFixture fixture;
        FrmMain& w = fixture.create();
        for (const ExpectedLine& expected : lineInventory) {
            const LineControl& line = w.line(expected.number);
            QCOMPARE(line.pixelFrom(), expected.from);
            QCOMPARE(line.pixelTo(), expected.to);
            // Every line must pass pointer events through to whatever lies under it.
            QVERIFY(line.testAttribute(Qt::WA_TransparentForMouseEvents));
            const ColourValue colour = line.borderColor();
            // An invalid colour in the table means the window-text system colour is expected.
            if (expected.colourAtStart.isValid())
                QCOMPARE(colour, colourValue(expected.colourAtStart));
            else
                QCOMPARE(colour, Colours::windowText);
        }
    }

    // Sibling widgets paint in children() order, each later one on top. Comparing that order
    // against the list checks the stacking.
    void controlsAreStackedBackToFront()
    {
        MainWindowFixture fixture;
        FrmMain& w = fixture.create();
        const QList<QWidget*> backToFront = {
            &w.image(4), &w.Label(5), &w.image(3), &w.image(2), &w.Label(8), &w.sndOff(), &w.sndOn(),
            &w.Label(4), &w.Label(1), &w.Label(2), &w.Label(3), &w.line(1), &w.line(2), &w.line(3),
            &w.line(4), &w.line(5), &w.line(6), &w.line(7), &w.line(8), &w.line(9), &w.line(10),
            &w.Label(6), &w.Label(7), &w.image(5), &w.Label(9), &w.cd(1), &w.cd(2), &w.line(11),
            &w.line(12), &w.Text1(), &w.File1(), &w.txtASCIIborder()};
        QList<QWidget*> actual;
        // children() can hold non-widgets and unlisted widgets. The cast and contains() leave only
        // the listed ones, in their real order.
        for (QObject* child : w.children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (widget && backToFront.contains(widget))
                actual << widget;
        }
        QCOMPARE(actual, backToFront);
    }

    void pointerReachesTheFrontmostControl()
    {
        MainWindowFixture fixture;
        FrmMain& w = fixture.create();

        // Label8 reaches one row above the switches.
        w.sndOff().show();
        // Label8 covers rows 74 to 90 and the switches rows 75 to 90. So row 74 reaches Label8,
        // while row 80 reaches sndOff, which is stacked in front of it.
        QCOMPARE(w.childAt(500, 74), &w.Label(8));
        QCOMPARE(w.childAt(500, 80), &w.sndOff());
        w.sndOff().hide();
        QCOMPARE(w.childAt(500, 80), &w.Label(8));

        // Image2 reaches one column right of Label4.
        w.image(2).show();
        // Image2 covers columns 442 to 481 and Label4 columns 440 to 480. Column 481 is Image2's
        // alone. At 480 Label4 wins because it is stacked in front of Image2.
        QCOMPARE(w.childAt(481, 25), &w.image(2));
        QCOMPARE(w.childAt(480, 25), &w.Label(4));

        // A shown highlight never takes its hotspot's pointer.
        for (int picture : {2, 3, 4, 5})
            w.image(picture).show();
        // Each highlight is stacked behind its hotspot: Image2 behind Label4, Image4 behind
        // Label5, Image5 behind Label9. So the hotspot gets the point even with every highlight
        // shown.
        QCOMPARE(w.childAt(460, 30), &w.Label(4));
        QCOMPARE(w.childAt(500, 98), &w.Label(5));
        QCOMPARE(w.childAt(500, 115), &w.Label(9));

        // Lines take no pointer events: a line over a hotspot leaves it to the hotspot.
        QCOMPARE(w.childAt(100, 120), &w.Label(1));
        // Where no control lies, the window body gets the event.
        QCOMPARE(w.childAt(300, 60), nullptr);
    }

    // Label1 and sndOff share the hand cursor's hot spot. Label8 has a 32x32 cursor picture with
    // its hot spot at (15,15).
    void pointerPicturesFollowTheHotspot()
    {
        MainWindowFixture fixture;
        FrmMain& w = fixture.create();
        const QPoint handHotSpot(12, 1);
        QCOMPARE(w.Label(1).cursor().hotSpot(), handHotSpot);
        QCOMPARE(w.sndOff().cursor().hotSpot(), handHotSpot);
        QCOMPARE(w.Label(8).cursor().hotSpot(), QPoint(15, 15));
        QCOMPARE(w.Label(8).cursor().pixmap().size(), QSize(32, 32));
    }
};

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
