// The artist hotspots: listing an artist's folder into the art menu, the
// mark on the item chosen last, the message when there is no art, and
// showing the chosen file.

#include <QtTest>

#include "art/artview.h"
#include "doubles/mainwindowfixture.h"
#include "mainwindow/menus.h"

namespace {

const QString mark = QStringLiteral("\u00BB ");

QStringList lastMenu(MainWindowFixture& fixture)
{
    const auto& shown = fixture.fakes.popupMenus.shown;
    return shown.empty() ? QStringList{QStringLiteral("(no menu)")} : shown.back().captions;
}

} // namespace

class TestArtistMenu : public QObject {
    Q_OBJECT
private slots:
    void listsOnlyLowerCaseArtFilesInNameOrder()
    {
        MainWindowFixture fixture;
        for (const char* name : {"b.asc", "A.nfo", "readme.txt", "C.NFO", "d.Asc", "x.asc.nfo", ".nfo"})
            fixture.writeFile(std::string("kettro/") + name, "art");
        fixture.makeFolder("kettro/folder.asc");
        FrmMain& w = fixture.load();
        w.artistMenus().Label6_Click();
        QCOMPARE(lastMenu(fixture), (QStringList{"", "A", "b", "x.asc"}));
        QCOMPARE(w.menus()->art().mnuArt01(1).tag, fixture.path("kettro/A.nfo"));
        QCOMPARE(w.artistMenus().showingArtist(), std::string("Kettro"));
    }

    void menuOpensBelowTheHotspot_data()
    {
        QTest::addColumn<int>("hotspot");
        QTest::addColumn<QPoint>("corner");
        // Twips (1035, 2325) ... at 15 twips per pixel.
        QTest::newRow("Zorrid-") << 0 << QPoint(69, 155);
        QTest::newRow("Kettro") << 1 << QPoint(157, 155);
        QTest::newRow("vEnDrak") << 2 << QPoint(226, 155);
        QTest::newRow("Flannock") << 3 << QPoint(337, 155);
        QTest::newRow("qvt") << 4 << QPoint(416, 155);
    }

    void menuOpensBelowTheHotspot()
    {
        QFETCH(int, hotspot);
        QFETCH(QPoint, corner);
        MainWindowFixture fixture;
        for (const char* folder : {"zorrid", "kettro", "vendrak", "flannock", "qvt"})
            fixture.writeFile(std::string(folder) + "/a.asc", "art");
        FrmMain& w = fixture.load();
        w.move(100, 50);
        const std::array<void (ArtistMenus::*)(), 5> clicks = {&ArtistMenus::Label1_Click, &ArtistMenus::Label6_Click,
                                                           &ArtistMenus::Label7_Click, &ArtistMenus::Label3_Click,
                                                           &ArtistMenus::Label2_Click};
        (w.artistMenus().*clicks[static_cast<std::size_t>(hotspot)])();
        QCOMPARE(fixture.fakes.popupMenus.shown.size(), std::size_t{1});
        QCOMPARE(fixture.fakes.popupMenus.shown.back().screenPos, w.mapToGlobal(corner));
    }

    void choosingAnItemShowsItsFileAndMarksIt()
    {
        MainWindowFixture fixture;
        fixture.writeFile("quillfen.nfo", "info");
        fixture.writeFile("kettro/one.asc", "first");
        fixture.writeFile("kettro/two.asc", "\r\n\r\nsecond\r\nline\r\n");
        fixture.writeFile("vendrak/v.asc", "v");
        FrmMain& w = fixture.load();

        fixture.fakes.popupMenus.chooseIndex(1);
        w.artistMenus().Label6_Click();
        QCOMPARE(QByteArray::fromStdString(w.txtASCIIborder().text()), QByteArray("second\r\nline"));
        QCOMPARE(w.menus()->art().selectedN, 1);
        QCOMPARE(w.artistMenus().curNfo(), std::string("Kettro"));

        fixture.fakes.popupMenus.choose = nullptr;
        w.artistMenus().Label6_Click();
        QCOMPARE(lastMenu(fixture), (QStringList{"one", mark + "two"}));
        w.artistMenus().Label7_Click();
        QCOMPARE(lastMenu(fixture), QStringList{"v"});
        // Showing the information keeps the record of the last choice.
        w.packInfo().Label5_Click();
        QCOMPARE(QByteArray::fromStdString(w.txtASCIIborder().text()), QByteArray("info"));
        w.artistMenus().Label6_Click();
        QCOMPARE(lastMenu(fixture), (QStringList{"one", mark + "two"}));
        QCOMPARE(w.artistMenus().showingArtist(), std::string("Kettro"));
    }

    void missingOrEmptyFoldersGiveTheMessage()
    {
        MainWindowFixture fixture;
        fixture.makeFolder("kettro");
        fixture.writeFile("vendrak/notes.txt", "no art");
        FrmMain& w = fixture.load();
        w.artistMenus().Label1_Click();
        w.artistMenus().Label6_Click();
        w.artistMenus().Label7_Click();
        const auto& shown = fixture.fakes.messageBox.shown;
        QCOMPARE(shown.size(), std::size_t{3});
        QCOMPARE(shown[0].text, QStringLiteral("No art found for Zorrid-."));
        QCOMPARE(shown[1].text, QStringLiteral("No art found for Kettro."));
        QCOMPARE(shown[2].text, QStringLiteral("No art found for vEnDrak."));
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
        w.artistMenus().Label3_Click();
        w.artistMenus().Label2_Click();
        QCOMPARE(lastMenu(fixture), QStringList{"q"});
        QCOMPARE(w.menus()->art().artItemCount(), 1);
    }

    void namesAreShownLiterallyAndOpenAsRawBytes()
    {
        MainWindowFixture fixture;
        const std::string oddName = std::string("caf\xE9 &\tart.asc");
        fixture.writeFile("qvt/" + oddName, "bytes\xB0\xB1\xB2");
        FrmMain& w = fixture.load();
        fixture.fakes.popupMenus.chooseIndex(0);
        w.artistMenus().Label2_Click();
        // An "&" is not an access key: the menu shows it doubled for Qt.
        QVERIFY(lastMenu(fixture).front().contains(QStringLiteral("&&")));
        QCOMPARE(w.menus()->art().mnuArt01(0).tag, fixture.path("qvt/" + oddName));
        QCOMPARE(QByteArray::fromStdString(w.txtASCIIborder().text()), QByteArray("bytes\xB0\xB1\xB2"));
    }

    void aVanishedFileLeavesTheAreaEmptyAndTheChoiceRecorded()
    {
        MainWindowFixture fixture;
        fixture.writeFile("quillfen.nfo", "info");
        fixture.writeFile("zorrid/gone.asc", "soon gone");
        FrmMain& w = fixture.load();
        fixture.fakes.popupMenus.choose = [&](QMenu& menu) {
            fixture.removeFile("zorrid/gone.asc");
            return menu.actions().value(0);
        };
        w.artistMenus().Label1_Click();
        QVERIFY(w.txtASCIIborder().text().empty());
        QCOMPARE(w.menus()->art().selectedN, 0);
        QCOMPARE(w.artistMenus().curNfo(), std::string("zorrid"));
        QVERIFY(fixture.fakes.messageBox.shown.empty());
    }
};

QTEST_MAIN(TestArtistMenu)
#include "tst_artistmenu.moc"
