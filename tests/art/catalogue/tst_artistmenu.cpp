// The artist hotspots: listing an artist's folder into the art menu, the
// mark on the item chosen last, the message when there is no art, and
// showing the chosen file.

#include <QtTest>

#include "art/artview.h"
#include "art/arttext.h"
#include "doubles/mainwindowfixture.h"
#include "mainwindow/menus.h"
#include "platform/hotspotlabel.h"

namespace {

// The prefix the art menu puts before the item chosen last, as the captions are compared below.
const QString mark = QStringLiteral("\u00BB ");

// Captions of the most recent menu the fake recorded; a placeholder caption when none was shown,
// so a failed comparison prints readably instead of calling back() on an empty list.
QStringList lastMenu(MainWindowFixture& fixture)
{
    const auto& shown = fixture.fakes.popupMenus.shown;
    return shown.empty() ? QStringList{QStringLiteral("(no menu)")} : shown.back().captions;
}

// A left click on a control, as the pointer gives it.
void clickOn(QWidget& control)
{
    // Two pixels in from the top-left corner, so the point lies inside even a small label.
    const QPointF inside(2, 2);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The press reports the left button as held; the release reports no button held, as a real
        // pointer does.
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, inside, control.mapToGlobal(inside), Qt::LeftButton, held, Qt::NoModifier);
        // Sent synchronously, so the click's handlers have run by the time clickOn returns.
        QApplication::sendEvent(&control, &event);
    }
}

} // namespace

class TestArtistMenu : public QObject {
    Q_OBJECT
private slots:
    void listsOnlyLowerCaseArtFilesInNameOrder()
    {
        MainWindowFixture fixture;
        // Only lower-case .asc and .nfo count, so readme.txt, C.NFO and d.Asc are left out; only
        // the last suffix is dropped, so x.asc.nfo shows as x.asc and .nfo as an empty caption.
        for (const char* name : {"b.asc", "A.nfo", "readme.txt", "C.NFO", "d.Asc", "x.asc.nfo", ".nfo"})
            fixture.writeFile(std::string("kettro/") + name, "art");
        // A folder named like an art file is not listed.
        fixture.makeFolder("kettro/folder.asc");
        FrmMain& w = fixture.load();
        emit w.Label(6).clicked();
        QCOMPARE(lastMenu(fixture), (QStringList{"", "A", "b", "x.asc"}));
        // Item 1 is the caption A; its tag is the file's full path, suffix included.
        QCOMPARE(w.menus()->art().mnuArt01(1).tag, fixture.path("kettro/A.nfo"));
        // The recorded artist is the display spelling, not the lower-case folder name.
        QCOMPARE(w.artistMenus()->showingArtist(), std::string("Kettro"));
    }

    // A click on each hotspot's label, through the window's wiring, opens
    // that artist's menu below the hotspot; after rescaling, at the same
    // pixels.
    void eachHotspotOpensItsArtistsMenuBelowIt_data()
    {
        QTest::addColumn<float>("twipsPerPixel");
        QTest::addColumn<int>("label");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("menuName");
        QTest::addColumn<QPoint>("corner");
        // Twips (1035, 2325) ... at 15 twips per pixel.
        QTest::newRow("Zorrid-") << 15.f << 1 << "zorrid" << "zorrid" << QPoint(69, 155);
        QTest::newRow("Kettro") << 15.f << 6 << "kettro" << "Kettro" << QPoint(157, 155);
        QTest::newRow("vEnDrak") << 15.f << 7 << "vendrak" << "vEnDrak" << QPoint(226, 155);
        QTest::newRow("Flannock") << 15.f << 3 << "flannock" << "Flannock" << QPoint(337, 155);
        QTest::newRow("qvt") << 15.f << 2 << "qvt" << "qvt" << QPoint(416, 155);
        // Rows at 12 and 10 twips per pixel expect the same corner pixels as at 15, so the menu's
        // place does not follow the scale.
        QTest::newRow("Zorrid- at 120 dpi") << 12.f << 1 << "zorrid" << "zorrid" << QPoint(69, 155);
        QTest::newRow("qvt at 144 dpi") << 10.f << 2 << "qvt" << "qvt" << QPoint(416, 155);
    }

    void eachHotspotOpensItsArtistsMenuBelowIt()
    {
        QFETCH(float, twipsPerPixel);
        QFETCH(int, label);
        QFETCH(QString, folder);
        QFETCH(QString, menuName);
        QFETCH(QPoint, corner);
        // The fixture's display uses the row's twips per pixel on both axes.
        MainWindowFixture fixture({twipsPerPixel, twipsPerPixel});
        // Every artist gets one file named after it, so the single caption shows which hotspot
        // answered.
        for (const char* each : {"zorrid", "kettro", "vendrak", "flannock", "qvt"})
            fixture.writeFile(std::string(each) + "/by-" + each + ".asc", "art");
        FrmMain& w = fixture.load();
        // A move off the origin makes mapToGlobal differ from the window-relative corner, so the
        // conversion to screen is checked too.
        w.move(100, 50);
        clickOn(w.Label(label));
        // Real mouse events through the window's wiring open exactly one menu.
        QCOMPARE(fixture.fakes.popupMenus.shown.size(), std::size_t{1});
        QCOMPARE(lastMenu(fixture), QStringList{"by-" + folder});
        QCOMPARE(fixture.fakes.popupMenus.shown.back().screenPos, w.mapToGlobal(corner));
        QCOMPARE(QString::fromStdString(w.artistMenus()->showingArtist()), menuName);
    }

    // The clicks are connected once, when the window is created: outside
    // load ... unload they reach no menu, and a load after an unload does not
    // open each menu twice.
    void clicksReachTheMenusOnlyWhileLoaded()
    {
        MainWindowFixture fixture;
        fixture.writeFile("kettro/a.asc", "art");
        // create() builds the window without Form_Load, so no click may reach a menu yet.
        FrmMain& w = fixture.create();
        clickOn(w.Label(6));
        // The art area's viewport is a second click target that opens a menu once the window is
        // loaded.
        clickOn(*w.txtASCIIborder().viewport());
        QVERIFY(fixture.fakes.popupMenus.shown.empty());
        w.Form_Load();
        // Unloading drops the artist menus, so the next click has nothing to reach.
        w.Form_Unload();
        QCOMPARE(w.artistMenus(), nullptr);
        clickOn(w.Label(6));
        QVERIFY(fixture.fakes.popupMenus.shown.empty());
        w.Form_Load();
        clickOn(w.Label(6));
        // One menu for one click shows that the second load did not connect the click again.
        QCOMPARE(fixture.fakes.popupMenus.shown.size(), std::size_t{1});
        clickOn(*w.txtASCIIborder().viewport());
        QCOMPARE(fixture.fakes.popupMenus.shown.size(), std::size_t{2});
    }

    void choosingAnItemShowsItsFileAndMarksIt()
    {
        MainWindowFixture fixture;
        fixture.writeFile("quillfen.nfo", "info");
        fixture.writeFile("kettro/one.asc", "first");
        // Leading blank lines and the trailing line break are expected to be dropped from what is
        // shown.
        fixture.writeFile("kettro/two.asc", "\r\n\r\nsecond\r\nline\r\n");
        fixture.writeFile("vendrak/v.asc", "v");
        FrmMain& w = fixture.load();

        // Index 1 is "two", since "one" sorts first.
        fixture.fakes.popupMenus.chooseIndex(1);
        emit w.Label(6).clicked();
        QCOMPARE(QByteArray::fromStdString(w.txtASCIIborder().text()), QByteArray("second\r\nline"));
        QCOMPARE(w.artistMenus()->selectedN(), 1);
        QCOMPARE(w.artistMenus()->curNfo(), std::string("Kettro"));

        // From here the menus are only inspected, not chosen from.
        fixture.fakes.popupMenus.choose = nullptr;
        emit w.Label(6).clicked();
        QCOMPARE(lastMenu(fixture), (QStringList{"one", mark + "two"}));
        emit w.Label(7).clicked();
        // Another artist's menu carries no mark, since the last choice was Kettro's.
        QCOMPARE(lastMenu(fixture), QStringList{"v"});
        // Showing the information keeps the record of the last choice.
        w.packInfo().Label5_Click();
        QCOMPARE(QByteArray::fromStdString(w.txtASCIIborder().text()), QByteArray("info"));
        emit w.Label(6).clicked();
        // Kettro's menu still marks "two" after the information file was shown in between.
        QCOMPARE(lastMenu(fixture), (QStringList{"one", mark + "two"}));
        QCOMPARE(w.artistMenus()->showingArtist(), std::string("Kettro"));
    }

    void missingOrEmptyFoldersGiveTheMessage()
    {
        MainWindowFixture fixture;
        fixture.makeFolder("kettro");
        fixture.writeFile("vendrak/notes.txt", "no art");
        FrmMain& w = fixture.load();
        // Zorrid has no folder, Kettro an empty one and vEnDrak only a .txt file; each gives its
        // own message and no menu.
        emit w.Label(1).clicked();
        emit w.Label(6).clicked();
        emit w.Label(7).clicked();
        const auto& shown = fixture.fakes.messageBox.shown;
        QCOMPARE(shown.size(), std::size_t{3});
        QCOMPARE(shown[0].text, QStringLiteral("No art found for Zorrid-."));
        QCOMPARE(shown[1].text, QStringLiteral("No art found for Kettro."));
        QCOMPARE(shown[2].text, QStringLiteral("No art found for vEnDrak."));
        // The message box carries the program's name as its title.
        QCOMPARE(shown[0].title, QStringLiteral("Orvelle Art Viewer"));
        QVERIFY(fixture.fakes.popupMenus.shown.empty());
    }

    void aShorterMenuHoldsOnlyTheNewItems()
    {
        MainWindowFixture fixture;
        for (const char* name : {"a.asc", "b.asc", "c.asc"})
            fixture.writeFile(std::string("flannock/") + name, "x");
        fixture.writeFile("qvt/q.nfo", "x");
        FrmMain& w = fixture.load();
        // Three items first, then one: the art menu must shrink rather than keep b and c behind q.
        emit w.Label(3).clicked();
        emit w.Label(2).clicked();
        QCOMPARE(lastMenu(fixture), QStringList{"q"});
        QCOMPARE(w.menus()->art().artItemCount(), 1);
    }

    void namesAreShownLiterallyAndOpenAsRawBytes()
    {
        MainWindowFixture fixture;
        // The name holds a byte above 127, an ampersand and a tab, none of which may be altered on
        // the way.
        const std::string oddName = std::string("caf\xE9 &\tart.asc");
        fixture.writeFile("qvt/" + oddName, "bytes\xB0\xB1\xB2");
        FrmMain& w = fixture.load();
        fixture.fakes.popupMenus.chooseIndex(0);
        emit w.Label(2).clicked();
        // An "&" is not an access key: the menu shows it doubled for Qt.
        QVERIFY(lastMenu(fixture).front().contains(QStringLiteral("&&")));
        // The tag keeps the name's exact bytes, so the file opens although its name is not valid
        // UTF-8.
        QCOMPARE(w.menus()->art().mnuArt01(0).tag, fixture.path("qvt/" + oddName));
        // The contents are expected byte for byte, with no conversion of the high bytes.
        QCOMPARE(QByteArray::fromStdString(w.txtASCIIborder().text()), QByteArray("bytes\xB0\xB1\xB2"));
    }

    void aVanishedFileLeavesTheAreaEmptyAndTheChoiceRecorded()
    {
        MainWindowFixture fixture;
        fixture.writeFile("quillfen.nfo", "info");
        fixture.writeFile("zorrid/gone.asc", "soon gone");
        FrmMain& w = fixture.load();
        // The file vanishes while the menu is open, after the listing and before the opening.
        fixture.fakes.popupMenus.choose = [&](QMenu& menu) {
            fixture.removeFile("zorrid/gone.asc");
            return menu.actions().value(0);
        };
        emit w.Label(1).clicked();
        // The area is emptied rather than left showing the information, yet the choice of item 0
        // is recorded and no message appears.
        QVERIFY(w.txtASCIIborder().text().empty());
        QCOMPARE(w.artistMenus()->selectedN(), 0);
        QCOMPARE(w.artistMenus()->curNfo(), std::string("zorrid"));
        QVERIFY(fixture.fakes.messageBox.shown.empty());
    }

    // A file whose need exceeds the memory available is refused before
    // anything changes: the art shown stays, no message, the choice is
    // recorded as for a file that cannot be read. The text shown counts as
    // available, since it goes before the new one is read.
    void aFileTooLargeForTheMemoryKeepsTheArtShown()
    {
        MainWindowFixture fixture;
        fixture.writeFile("quillfen.nfo", "info");
        fixture.writeFile("kettro/big.asc", QByteArray(1000, '\xB1'));
        FrmMain& w = fixture.load();
        const std::uint64_t need = artTextMemoryNeed(1000);
        // With the 4 bytes of the shown "info" counted as available, need - 4 - 1 leaves the new
        // file one byte short, so it is refused.
        fixture.fakes.memory.value = need - 4 - 1;
        fixture.fakes.popupMenus.chooseIndex(0);
        emit w.Label(6).clicked();
        QCOMPARE(QByteArray::fromStdString(w.txtASCIIborder().text()), QByteArray("info"));
        QCOMPARE(w.artistMenus()->selectedN(), 0);
        QCOMPARE(w.artistMenus()->curNfo(), std::string("Kettro"));
        QVERIFY(fixture.fakes.messageBox.shown.empty());

        // Exactly need - 4 is enough: the limit includes equality, and the file now replaces
        // "info".
        fixture.fakes.memory.value = need - 4;
        emit w.Label(6).clicked();
        QCOMPARE(QByteArray::fromStdString(w.txtASCIIborder().text()), QByteArray(1000, '\xB1'));
    }
};

QTEST_MAIN(TestArtistMenu)
#include "tst_artistmenu.moc"
