// The information and contact hotspots.

#include <QtTest>

#include "art/artview.h"
#include "doubles/mainwindowfixture.h"

class TestPackInfo : public QObject {
    Q_OBJECT
private slots:
    // The area is first given text longer than the file, so leftover bytes would show; the two
    // clicks show the file's bytes, CRLF included, and the same result when shown again.
    void informationIsShownAgainInFull()
    {
        MainWindowFixture fixture;
        fixture.writeFile("quillfen.nfo", "pack\r\ninfo");
        FrmMain& w = fixture.load();
        w.txtASCIIborder(0).setText(std::make_shared<const std::string>("something else that is longer"));
        w.Label5_Click();
        QCOMPARE(QByteArray::fromStdString(w.txtASCIIborder(0).text()), QByteArray("pack\r\ninfo"));
        w.Label5_Click();
        QCOMPARE(QByteArray::fromStdString(w.txtASCIIborder(0).text()), QByteArray("pack\r\ninfo"));
    }

    void aRemovedInformationFileLeavesTheAreaEmpty()
    {
        MainWindowFixture fixture;
        fixture.writeFile("quillfen.nfo", "info");
        FrmMain& w = fixture.load();
        // The file goes away only after loading, so the click has to read the pack again; an empty
        // area and no warning box are expected, and writing the file back shows a later click
        // reads it anew.
        fixture.removeFile("quillfen.nfo");
        w.Label5_Click();
        QVERIFY(w.txtASCIIborder(0).text().empty());
        QVERIFY(fixture.fakes.messageBox.shown.empty());
        fixture.writeFile("quillfen.nfo", "back");
        w.Label5_Click();
        QCOMPARE(QByteArray::fromStdString(w.txtASCIIborder(0).text()), QByteArray("back"));
    }

    void contactHandsTheMailLinkToTheShell()
    {
        MainWindowFixture fixture;
        FrmMain& w = fixture.load();
        w.Label9_Click();
        // The fake shell records every link it is handed, so exactly one mailto link is expected.
        QCOMPARE(fixture.fakes.shell.links, std::vector<QByteArray>{"mailto:quillfen@example.org"});
    }
};

QTEST_MAIN(TestPackInfo)
#include "tst_packinfo.moc"
