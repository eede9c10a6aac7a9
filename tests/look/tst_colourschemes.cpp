// The art area's colour schemes, chosen from the pop-up that a click in the
// art area opens.

#include <QtTest>

#include "art/artview.h"
#include "doubles/mainwindowfixture.h"
#include "mainwindow/menus.h"
#include "platform/linecontrol.h"
#include "platform/textbox.h"

namespace {

// The three scheme marks; the defaulted == lets QCOMPARE compare them whole.
struct Checks {
    bool black, white, gold;
    bool operator==(const Checks&) const = default;
};

Checks checksOf(Menus& menus)
{
    return {menus.schemes().mnuBlack().isChecked(), menus.schemes().mnuWhite().isChecked(), menus.schemes().mnuGold().isChecked()};
}

// The art area as the behaviour sees it: two colours.
struct PlainColouredText final : ColouredText {
    // Both start red, a colour no scheme uses, so the test shows that constructing ColourSchemes
    // coloured the area.
    ColourValue fore = Colours::red;
    ColourValue back = Colours::red;
    ColourValue foreColor() const override { return fore; }
    ColourValue backColor() const override { return back; }
    void setForeColor(ColourValue colour) override { fore = colour; }
    void setBackColor(ColourValue colour) override { back = colour; }
};

} // namespace

class TestColourSchemes : public QObject {
    Q_OBJECT
private slots:
    void choosingASchemeRecoloursTheArtArea_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<uint>("text");
        QTest::addColumn<uint>("background");
        // Item is the pop-up index; the other two columns are the expected text and background
        // colours.
        QTest::newRow("Black/White") << 0 << uint(Colours::black) << uint(Colours::white);
        QTest::newRow("White/Black") << 1 << uint(Colours::white) << uint(Colours::black);
        QTest::newRow("Gold/Black") << 2 << uint(Colours::gold) << uint(Colours::black);
    }

    void choosingASchemeRecoloursTheArtArea()
    {
        QFETCH(int, item);
        QFETCH(uint, text);
        QFETCH(uint, background);
        MainWindowFixture fixture;
        FrmMain& w = fixture.load();
        // The fake cursor's position is where the pop-up must open.
        fixture.fakes.cursor.position = {321, 432};
        // The fake pop-up answers with the action at this index.
        fixture.fakes.popupMenus.chooseIndex(item);
        w.colourSchemes()->txtASCIIborder_Click();

        const auto& shown = fixture.fakes.popupMenus.shown.back();
        QCOMPARE(shown.captions, (QStringList{"&Black/White", "&White/Black", "&Gold/Black"}));
        QCOMPARE(shown.screenPos, QPoint(321, 432));
        QCOMPARE(w.txtASCIIborder().foreColor(), ColourValue(text));
        QCOMPARE(w.txtASCIIborder().backColor(), ColourValue(background));
        // Only the chosen scheme's mark is set, e.g. item 1 gives {false, true, false}.
        QCOMPARE(checksOf(*w.menus()), (Checks{item == 0, item == 1, item == 2}));
        // The skin's lines keep their colours.
        QCOMPARE(w.line(11).borderColor(), Colours::red);
    }

    // Each pop-up shows the scheme in force checked, whatever the marks were.
    void theMarksShowTheSchemeInForceBeforeThePopUp()
    {
        MainWindowFixture fixture;
        FrmMain& w = fixture.load();
        QCOMPARE(w.colourSchemes()->inForce(), Scheme::goldOnBlack);
        QList<Checks> marksWhenShown;
        int choice = 1;
        // The chooser records the marks at the moment the pop-up shows, before the choice takes
        // effect.
        fixture.fakes.popupMenus.choose = [&](QMenu& menu) -> QAction* {
            marksWhenShown << checksOf(*w.menus());
            return menu.actions().value(choice);
        };
        // Unchecking gold by hand still records {false, false, true} at the first pop-up, since
        // the marks follow the scheme in force; choice 1 then makes it white on black.
        w.menus()->schemes().mnuGold().setChecked(false);
        w.colourSchemes()->txtASCIIborder_Click();
        QCOMPARE(w.colourSchemes()->inForce(), Scheme::whiteOnBlack);
        choice = 0;
        // Gold checked by hand now, yet the second pop-up records white's mark; choice 0 gives
        // black on white, hence black text.
        w.menus()->schemes().mnuGold().setChecked(true);
        w.colourSchemes()->txtASCIIborder_Click();
        QCOMPARE(w.colourSchemes()->inForce(), Scheme::blackOnWhite);
        QCOMPARE(marksWhenShown, (QList<Checks>{{false, false, true}, {false, true, false}}));
        QCOMPARE(w.txtASCIIborder().foreColor(), Colours::black);
    }

    // The behaviour alone, without a window: the scheme in force is its
    // value, and the colours and the one check mark follow it.
    void theSchemeInForceIsWhatTheAreaAndTheMarksShow()
    {
        FakePlatform fakes;
        SchemeMenu menu;
        PlainColouredText area;
        // Construction alone applies gold on black and its mark.
        ColourSchemes schemes(menu, area, fakes.platform());
        QCOMPARE(schemes.inForce(), Scheme::goldOnBlack);
        QCOMPARE(area.fore, Colours::gold);
        QCOMPARE(area.back, Colours::black);
        QCOMPARE((Checks{menu.mnuBlack().isChecked(), menu.mnuWhite().isChecked(), menu.mnuGold().isChecked()}),
                 (Checks{false, false, true}));
        // The menu handler is called directly, with no pop-up.
        schemes.mnuBlack_Click();
        QCOMPARE(schemes.inForce(), Scheme::blackOnWhite);
        QCOMPARE(area.fore, Colours::black);
        QCOMPARE(area.back, Colours::white);
        QCOMPARE((Checks{menu.mnuBlack().isChecked(), menu.mnuWhite().isChecked(), menu.mnuGold().isChecked()}),
                 (Checks{true, false, false}));
    }

    void choosingTheSchemeInForceKeepsItsMark()
    {
        MainWindowFixture fixture;
        FrmMain& w = fixture.load();
        // Gold is already in force, so choosing it twice must leave its mark set rather than clear
        // it.
        fixture.fakes.popupMenus.chooseIndex(2);
        w.colourSchemes()->txtASCIIborder_Click();
        w.colourSchemes()->txtASCIIborder_Click();
        QCOMPARE(checksOf(*w.menus()), (Checks{false, false, true}));
        QCOMPARE(w.txtASCIIborder().foreColor(), Colours::gold);
    }

    void theArtAreaHandsTheFocusOn()
    {
        MainWindowFixture fixture;
        FrmMain& w = fixture.load();
        // The window's timer handler runs once before the focus is placed on the art area.
        w.Timer1_Timer();
        // The window must be active for setFocus to take effect.
        QApplication::setActiveWindow(&w);
        w.txtASCIIborder().setFocus();
        // QTRY_VERIFY waits, since the hand-off to Text1 may arrive through the event loop.
        QTRY_VERIFY(w.Text1().hasFocus());
        QVERIFY(!w.txtASCIIborder().hasFocus());
    }
};

QTEST_MAIN(TestColourSchemes)
#include "tst_colourschemes.moc"
