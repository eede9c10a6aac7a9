// The information and contact hotspots.

#include <QtTest>

#include "art/artview.h"
#include "doubles/mainwindowfixture.h"

class TestPackInfo : public QObject {
    Q_OBJECT
private slots:
    // A click on Label5 replaces the whole text of the art area with the information file's bytes,
    // CR LF pairs included. The second click gives the same result, so clicks do not build up or
    // append.
    void informationIsShownAgainInFull()
    {
        MainWindowFixture fixture;
        fixture.writeFile("quillfen.nfo", "pack\r\ninfo");
        FrmMain& w = fixture.load();
        // Setting a text longer than the file first shows that the click replaces the whole text,
        // leaving no tail of the old text past the file's length.
        w.txtASCIIborder().setText(std::make_shared<const std::string>("something else that is longer"));
        w.packInfo().Label5_Click();
        QCOMPARE(QByteArray::fromStdString(w.txtASCIIborder().text()), QByteArray("pack\r\ninfo"));
        w.packInfo().Label5_Click();
        QCOMPARE(QByteArray::fromStdString(w.txtASCIIborder().text()), QByteArray("pack\r\ninfo"));
    }

    // The file is read again at each click and is not kept from the load. When the file is
    // missing, the area is emptied and no message box is shown. Writing the file back lets the
    // next click show its new content.
    void aRemovedInformationFileLeavesTheAreaEmpty()
    {
        MainWindowFixture fixture;
        fixture.writeFile("quillfen.nfo", "info");
        FrmMain& w = fixture.load();
        fixture.removeFile("quillfen.nfo");
        w.packInfo().Label5_Click();
        QVERIFY(w.txtASCIIborder().text().empty());
        QVERIFY(fixture.fakes.messageBox.shown.empty());
        fixture.writeFile("quillfen.nfo", "back");
        w.packInfo().Label5_Click();
        QCOMPARE(QByteArray::fromStdString(w.txtASCIIborder().text()), QByteArray("back"));
    }

    void contactHandsTheMailLinkToTheShell()
    {
        MainWindowFixture fixture;
        FrmMain& w = fixture.load();
        w.packInfo().Label9_Click();
        // Exactly one link reaches the shell for one click. The fake records links in order, so a
        // second link or a repeated one would fail the comparison.
        QCOMPARE(fixture.fakes.shell.links, std::vector<QByteArray>{"mailto:quillfen@example.org"});
    }
};

QTEST_MAIN(TestPackInfo)
#include "tst_packinfo.moc"
