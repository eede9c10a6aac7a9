// The main window from the keyboard: what each key does, Tab's round of the
// hotspots and the highlight it shows, Enter through the click handlers,
// the art area scrolled and copied, the colour menu, and what screen readers
// are told. Keys go where the real ones go: to Text1, which holds the focus.

#include <QAccessible>
#include <QScrollBar>
#include <QtTest>

#include "art/artview.h"
#include "doubles/mainwindowfixture.h"
#include "platform/hotspotlabel.h"
#include "platform/picture.h"
#include "platform/textbox.h"

namespace {

// Tab's order: the artists as the skin shows them, the music switch, the
// information, the contact, the close hotspot (design label numbers; 0 is
// the music switch shown).
const std::vector<int> tabOrder = {1, 6, 7, 3, 2, 0, 5, 9, 4};

void press(FrmMain& w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(&w.Text1(), &event);
}

// The label the keyboard's highlight is on, as the labels report it; 0 for
// the music switch, -1 for none.
int focusedLabel(FrmMain& w)
{
    int found = -1;
    for (int number = 1; number <= 9; ++number) {
        if (w.Label(number).keyboardFocused())
            found = number;
    }
    if (w.sndOn().keyboardFocused() || w.sndOff().keyboardFocused())
        found = 0;
    return found;
}

// Shown, after the hand-over from the splash window.
FrmMain& shownWindow(MainWindowFixture& fixture)
{
    FrmMain& w = fixture.load();
    w.Timer1_Timer();
    return w;
}

std::vector<int> tabRound(FrmMain& w, int key, int presses)
{
    std::vector<int> seen;
    for (int i = 0; i < presses; ++i) {
        press(w, key);
        seen.push_back(focusedLabel(w));
    }
    return seen;
}

QByteArray longArt(int lines, int columns)
{
    QByteArray text;
    for (int line = 0; line < lines; ++line)
        text += QByteArray(columns, '\xB1') + "\r\n";
    return text;
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    // Keys and combinations without a command: nothing moves, opens,
    // scrolls or is copied.
    void keysWithoutACommandDoNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        QTest::newRow("C") << int(Qt::Key_C) << none;
        QTest::newRow("F10") << int(Qt::Key_F10) << none;
        QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << ctrl;
        QTest::newRow("Ctrl+Shift+C") << int(Qt::Key_C) << (ctrl | Qt::ShiftModifier);
        QTest::newRow("Alt+Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::AltModifier);
        QTest::newRow("Insert") << int(Qt::Key_Insert) << none;
        QTest::newRow("Ctrl+Down") << int(Qt::Key_Down) << ctrl;
    }

    void keysWithoutACommandDoNothing()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        MainWindowFixture fixture;
        fixture.writeFile("quillfen.nfo", longArt(300, 200));
        FrmMain& w = shownWindow(fixture);
        press(w, Qt::Key_Tab); // the highlight on Zorrid-, whose folder is missing
        press(w, key, modifiers);
        QCOMPARE(focusedLabel(w), 1);
        QCOMPARE(w.txtASCIIborder().verticalScrollBar()->value(), 0);
        QCOMPARE(w.txtASCIIborder().horizontalScrollBar()->value(), 0);
        QVERIFY(fixture.fakes.popupMenus.shown.empty());
        QVERIFY(fixture.fakes.messageBox.shown.empty());
        QCOMPARE(fixture.fakes.clipboard.copies, 0);
    }

    // However the keyboard sends Shift+Tab, it goes back.
    void shiftTabGoesBack_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Backtab with Shift") << int(Qt::Key_Backtab) << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("Backtab alone") << int(Qt::Key_Backtab) << Qt::KeyboardModifiers(Qt::NoModifier);
        QTest::newRow("Tab with Shift") << int(Qt::Key_Tab) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    }

    void shiftTabGoesBack()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        MainWindowFixture fixture;
        FrmMain& w = shownWindow(fixture);
        tabRound(w, Qt::Key_Tab, 3);
        press(w, key, modifiers);
        QCOMPARE(focusedLabel(w), 6);
    }

    void tabGoesRoundTheHotspotsInOrderBothWays()
    {
        MainWindowFixture fixture;
        FrmMain& w = shownWindow(fixture);
        QCOMPARE(w.music().state(), MusicState::playing);
        QCOMPARE(focusedLabel(w), -1);
        std::vector<int> twice = tabOrder;
        twice.insert(twice.end(), tabOrder.begin(), tabOrder.end());
        QCOMPARE(tabRound(w, Qt::Key_Tab, 18), twice);

        MainWindowFixture other;
        FrmMain& v = shownWindow(other);
        const std::vector<int> backwards(tabOrder.rbegin(), tabOrder.rend());
        QCOMPARE(tabRound(v, Qt::Key_Backtab, 9), backwards);
    }

    void tabSkipsTheMusicSwitchWhileTheMusicIsUnavailable()
    {
        MainWindowFixture fixture;
        fixture.sound->loadSucceeds = false;
        FrmMain& w = shownWindow(fixture);
        QCOMPARE(w.music().state(), MusicState::unavailable);
        QCOMPARE(tabRound(w, Qt::Key_Tab, 9), (std::vector<int>{1, 6, 7, 3, 2, 5, 9, 4, 1}));
    }

    // The hover's own value shows the keyboard's highlight: the artist's
    // lines, or the function hotspot's picture; Escape takes it away and
    // the next Tab goes on from where the keyboard was.
    void theHighlightIsTheHoverAndEscapeTakesItAway()
    {
        MainWindowFixture fixture;
        FrmMain& w = shownWindow(fixture);
        HoverFeedback& hover = w.hover();
        tabRound(w, Qt::Key_Tab, 2);
        QCOMPARE(w.keyboard().at(), std::optional<int>(1));
        QCOMPARE(hover.lineLook(1), LineLook::hover);
        for (int other : {0, 2, 3, 4})
            QCOMPARE(hover.lineLook(other), LineLook::normal);
        tabRound(w, Qt::Key_Tab, 4); // the music switch
        QVERIFY(hover.pictureShown(HoverPicture::music));
        QCOMPARE(hover.lineLook(1), LineLook::normal);
        QVERIFY(w.image(3).isVisibleTo(&w));
        press(w, Qt::Key_Tab); // the information
        QVERIFY(hover.pictureShown(HoverPicture::info));
        QVERIFY(!hover.pictureShown(HoverPicture::music));

        press(w, Qt::Key_Escape);
        QCOMPARE(w.keyboard().at(), std::nullopt);
        QVERIFY(!hover.pictureShown(HoverPicture::info));
        QCOMPARE(focusedLabel(w), -1);
        press(w, Qt::Key_Escape); // nothing more to take away
        QCOMPARE(focusedLabel(w), -1);
        press(w, Qt::Key_Tab);
        QCOMPARE(focusedLabel(w), 9);
        QVERIFY(hover.pictureShown(HoverPicture::contact));
    }

    void thePointerTakesTheHighlightAndTabGoesOnFromTheKeyboardsLastHotspot()
    {
        MainWindowFixture fixture;
        FrmMain& w = shownWindow(fixture);
        tabRound(w, Qt::Key_Tab, 2);
        emit w.Label(2).mouseMove({}); // the pointer over qvt
        QCOMPARE(w.keyboard().at(), std::nullopt);
        QCOMPARE(focusedLabel(w), -1);
        QCOMPARE(w.hover().lineLook(4), LineLook::hover);
        QCOMPARE(w.hover().lineLook(1), LineLook::normal);
        // Enter with no keyboard highlight clicks nothing.
        fixture.makeFolder("kettro");
        press(w, Qt::Key_Return);
        QCOMPARE(fixture.fakes.messageBox.shown.size(), std::size_t{0});
        press(w, Qt::Key_Tab);
        QCOMPARE(focusedLabel(w), 7);
    }

    // Enter is the click: Kettro's menu opens where a click opens it, its
    // first item active; the item chosen shows its file.
    void enterOnAnArtistOpensItsMenuAsAClickDoes()
    {
        MainWindowFixture fixture;
        fixture.writeFile("kettro/a.asc", "first");
        fixture.writeFile("kettro/b.asc", "second");
        FrmMain& w = shownWindow(fixture);
        w.Label(6).clicked();
        tabRound(w, Qt::Key_Tab, 2);
        fixture.fakes.popupMenus.chooseIndex(1);
        press(w, Qt::Key_Return);
        const auto& shown = fixture.fakes.popupMenus.shown;
        QCOMPARE(shown.size(), std::size_t{2});
        QCOMPARE(shown[1].screenPos, shown[0].screenPos);
        QCOMPARE(shown[1].captions, (QStringList{"a", "b"}));
        QVERIFY(!shown[0].openedByKey);
        QVERIFY(shown[1].openedByKey);
        QCOMPARE(w.artArea().lineBuffer(), "second");
        QCOMPARE(w.artistMenus()->selectedN(), 1);
        // The highlight stays on the hotspot, as no pointer moved.
        QCOMPARE(w.hover().lineLook(1), LineLook::hover);
        QVERIFY(!fixture.fakes.popupMenus.openedByKey());
    }

    void enterAndSpaceOnTheFunctionHotspotsDoWhatTheirClicksDo()
    {
        MainWindowFixture fixture;
        fixture.writeFile("quillfen.nfo", "info");
        FrmMain& w = shownWindow(fixture);
        tabRound(w, Qt::Key_Tab, 6);
        press(w, Qt::Key_Space); // the music off
        QCOMPARE(w.music().state(), MusicState::stopped);
        QVERIFY(w.sndOn().keyboardFocused()); // the switch now showing
        QVERIFY(w.hover().pictureShown(HoverPicture::music));
        press(w, Qt::Key_Return); // and on again
        QCOMPARE(w.music().state(), MusicState::playing);
        QVERIFY(w.sndOff().keyboardFocused());

        fixture.writeFile("quillfen.nfo", "info again");
        press(w, Qt::Key_Tab);
        press(w, Qt::Key_Return);
        QCOMPARE(w.artArea().lineBuffer(), "info again");
        press(w, Qt::Key_Tab);
        press(w, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(fixture.fakes.shell.links.size(), std::size_t{1});
        QVERIFY(fixture.fakes.shell.links[0].startsWith("mailto:"));

        press(w, Qt::Key_Tab);
        press(w, Qt::Key_Return); // close
        QCOMPARE(fixture.programEnded, 1);
        // Keys after the close do nothing.
        fixture.writeFile("kettro/a.asc", "art");
        press(w, Qt::Key_Tab);
        press(w, Qt::Key_Return);
        QCOMPARE(focusedLabel(w), -1);
        QCOMPARE(fixture.fakes.popupMenus.shown.size(), std::size_t{0});
        QCOMPARE(fixture.programEnded, 1);
    }

    void anArtistWithoutArtGetsTheMessage()
    {
        MainWindowFixture fixture;
        FrmMain& w = shownWindow(fixture);
        press(w, Qt::Key_Tab);
        press(w, Qt::Key_Return);
        QCOMPARE(fixture.fakes.messageBox.shown.size(), std::size_t{1});
        QCOMPARE(fixture.fakes.messageBox.shown[0].text, "No art found for Zorrid-.");
    }

    // A held key moves once per repeat, but opens and copies once.
    void aHeldKeyRepeatsMovesButNotMenus()
    {
        MainWindowFixture fixture;
        fixture.writeFile("quillfen.nfo", "info");
        fixture.writeFile("kettro/a.asc", "art");
        FrmMain& w = shownWindow(fixture);
        press(w, Qt::Key_Tab);
        for (int repeat = 0; repeat < 3; ++repeat)
            press(w, Qt::Key_Tab, Qt::NoModifier, true);
        QCOMPARE(focusedLabel(w), 3);
        tabRound(w, Qt::Key_Backtab, 2);
        press(w, Qt::Key_Return);
        for (int repeat = 0; repeat < 3; ++repeat) {
            press(w, Qt::Key_Return, Qt::NoModifier, true);
            press(w, Qt::Key_Menu, Qt::NoModifier, true);
            press(w, Qt::Key_C, Qt::ControlModifier, true);
            press(w, Qt::Key_S, Qt::ControlModifier, true);
        }
        QCOMPARE(fixture.fakes.popupMenus.shown.size(), std::size_t{1});
        QCOMPARE(fixture.fakes.clipboard.copies, 0);
        QVERIFY(fixture.fakes.saveDialog.asked.empty());
    }

    // Before the hand-over (the splash window still up) the main window is
    // hidden and takes no key, nor keeps any for later.
    void keysBeforeTheHandOverDoNothing()
    {
        MainWindowFixture fixture;
        fixture.writeFile("quillfen.nfo", "info");
        FrmMain& w = fixture.load();
        QVERIFY(!w.isVisible());
        for (int key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return, Qt::Key_PageDown, Qt::Key_Menu})
            press(w, key);
        press(w, Qt::Key_C, Qt::ControlModifier);
        press(w, Qt::Key_Equal, Qt::ControlModifier);
        w.Timer1_Timer();
        QVERIFY(w.isVisible());
        QCOMPARE(w.txtASCIIborder().cell().size(), QSize(6, 8));
        QCOMPARE(w.keyboard().last(), std::nullopt);
        QCOMPARE(focusedLabel(w), -1);
        QCOMPARE(fixture.fakes.popupMenus.shown.size(), std::size_t{0});
        QCOMPARE(fixture.fakes.clipboard.copies, 0);
    }

    void keysScrollTheArtAreaWhichNeverTakesTheFocus()
    {
        MainWindowFixture fixture;
        fixture.writeFile("quillfen.nfo", longArt(300, 200));
        FrmMain& w = shownWindow(fixture);
        QScrollBar& lines = *w.txtASCIIborder().verticalScrollBar();
        QScrollBar& columns = *w.txtASCIIborder().horizontalScrollBar();
        QVERIFY(lines.maximum() > 2 * lines.pageStep());
        QVERIFY(columns.maximum() > 0);
        struct Step {
            int key;
            Qt::KeyboardModifiers modifiers;
            int line;
            int column;
        };
        const int page = lines.pageStep();
        const int last = lines.maximum();
        const Step steps[] = {
            {Qt::Key_PageDown, Qt::NoModifier, page, 0}, {Qt::Key_Down, Qt::KeypadModifier, page + 1, 0},
            {Qt::Key_Up, Qt::NoModifier, page, 0},       {Qt::Key_PageUp, Qt::NoModifier, 0, 0},
            {Qt::Key_Up, Qt::NoModifier, 0, 0},          {Qt::Key_End, Qt::NoModifier, last, 0},
            {Qt::Key_PageDown, Qt::NoModifier, last, 0}, {Qt::Key_Home, Qt::NoModifier, 0, 0},
            {Qt::Key_End, Qt::ControlModifier, last, 0}, {Qt::Key_Home, Qt::ControlModifier, 0, 0},
            {Qt::Key_Right, Qt::NoModifier, 0, 1},       {Qt::Key_Right, Qt::NoModifier, 0, 2},
            {Qt::Key_Left, Qt::NoModifier, 0, 1},
        };
        for (const Step& step : steps) {
            press(w, step.key, step.modifiers);
            QCOMPARE(lines.value(), step.line);
            QCOMPARE(columns.value(), step.column);
        }
        QVERIFY(!w.txtASCIIborder().hasFocus());
        QCOMPARE(w.Text1().text(), "Text1");
    }

    // The zoom keys change only the art's cells; held, they step once per
    // repeat and stop at the ends without a sound; the scheme stays.
    void zoomKeysStepTheArtsCells()
    {
        MainWindowFixture fixture;
        fixture.writeFile("quillfen.nfo", longArt(300, 200));
        FrmMain& w = shownWindow(fixture);
        ArtView& art = w.txtASCIIborder();
        art.setForeColor(Colours::white);
        const QSize window = w.size();
        const QRect area = art.geometry();
        struct Step {
            int key;
            Qt::KeyboardModifiers modifiers;
            int height;
        };
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        const Step steps[] = {
            {Qt::Key_Equal, ctrl, 10}, {Qt::Key_Plus, ctrl | Qt::ShiftModifier, 12},
            {Qt::Key_Plus, ctrl | Qt::KeypadModifier, 14}, {Qt::Key_Minus, ctrl, 12},
            {Qt::Key_Minus, ctrl | Qt::KeypadModifier, 10}, {Qt::Key_0, ctrl, 8}, {Qt::Key_Minus, ctrl, 8},
        };
        for (const Step& step : steps) {
            press(w, step.key, step.modifiers);
            QCOMPARE(art.cell().size().height(), step.height);
        }
        for (int repeat = 0; repeat < 50; ++repeat)
            press(w, Qt::Key_Equal, ctrl, true);
        QCOMPARE(art.cell().size(), artCellSizes().back().size());
        press(w, Qt::Key_Minus, ctrl, true);
        QVERIFY(art.cell().size().height() < artCellSizes().back().size().height());
        QCOMPARE(fixture.fakes.beeper.beeps, 0);
        QCOMPARE(art.foreColor(), Colours::white);
        QCOMPARE(w.size(), window);
        QCOMPARE(art.geometry(), area);
    }

    void theMenuKeyAndShiftF10OpenTheColourMenuAtTheArtAreasCorner()
    {
        MainWindowFixture fixture;
        FrmMain& w = shownWindow(fixture);
        fixture.fakes.popupMenus.chooseIndex(0);
        press(w, Qt::Key_Menu);
        fixture.fakes.popupMenus.chooseIndex(1);
        press(w, Qt::Key_F10, Qt::ShiftModifier);
        const auto& shown = fixture.fakes.popupMenus.shown;
        QCOMPARE(shown.size(), std::size_t{2});
        const QPoint corner = w.txtASCIIborder().mapToGlobal(QPoint(0, 0));
        QCOMPARE(shown[0].screenPos, corner);
        QCOMPARE(shown[1].screenPos, corner);
        QCOMPARE(shown[0].captions, (QStringList{"&Black/White", "&White/Black", "&Gold/Black"}));
        QVERIFY(shown[0].openedByKey && shown[1].openedByKey);
        QCOMPARE(w.colourSchemes()->inForce(), Scheme::whiteOnBlack);
    }

    void copyPutsTheShownTextOnTheClipboardAsUnicode()
    {
        MainWindowFixture fixture;
        FrmMain& w = shownWindow(fixture);
        press(w, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(fixture.fakes.clipboard.copies, 0); // an empty art area copies nothing

        // Leading empty lines vanish and a lone CR breaks the line, as shown.
        fixture.writeFile("quillfen.nfo", "\r\n\r\n\xC9\xCD\xBB caf\x82\rA\nB\r\n\xB0\xB1\xB2\xDB\x01\r\n");
        w.packInfo().Label5_Click();
        press(w, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(fixture.fakes.clipboard.text, QStringLiteral("╔═╗ café\nA◙B\n░▒▓█☺"));
        fixture.fakes.clipboard.text.clear();
        press(w, Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(fixture.fakes.clipboard.text, QStringLiteral("╔═╗ café\nA◙B\n░▒▓█☺"));
        QCOMPARE(fixture.fakes.clipboard.copies, 2);
    }

    // A screen reader finds the hotspot under the highlight focused in the
    // tree, and can move the highlight itself. (The focus events that go
    // with it are heard through AT-SPI in e2e_a11y: the offscreen platform
    // has no accessibility bridge to send them to.)
    void screenReadersFollowAndMoveTheHighlight()
    {
        MainWindowFixture fixture;
        FrmMain& w = shownWindow(fixture);
        tabRound(w, Qt::Key_Tab, 2);
        QAccessibleInterface* kettro = QAccessible::queryAccessibleInterface(&w.Label(6));
        QVERIFY(kettro->state().focused);
        QVERIFY(kettro->state().focusable);
        QVERIFY(!QAccessible::queryAccessibleInterface(&w.Label(1))->state().focused);
        QCOMPARE(kettro->text(QAccessible::Description), "Enter opens Kettro's art");
        QCOMPARE(QAccessible::queryAccessibleInterface(&w.Label(1))->text(QAccessible::Description),
                 "Enter opens Zorrid-'s art");

        QAccessibleInterface* flannock = QAccessible::queryAccessibleInterface(&w.Label(3));
        flannock->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        QCOMPARE(focusedLabel(w), 3);
        QCOMPARE(w.hover().lineLook(3), LineLook::hover);
        QVERIFY(flannock->state().focused);
        QVERIFY(!kettro->state().focused);
        // The music-switch area behind a shown switch cannot be focused.
        QAccessible::queryAccessibleInterface(&w.Label(8))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::setFocusAction());
        QCOMPARE(focusedLabel(w), 3);

        press(w, Qt::Key_Escape);
        QVERIFY(!flannock->state().focused);
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
