// Ctrl+S: the shown art saved through the save dialog's seam as a picture
// (as art-render paints it), as text (as Ctrl+C copies it) or as the file's
// own bytes; what the dialog offers; failures that leave nothing behind.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <sys/resource.h>

#include <csignal>

#include "art/artview.h"
#include "art/glyphpainter.h"
#include "doubles/mainwindowfixture.h"
#include "platform/textbox.h"

namespace {

enum SavedType { picture, text, original };

QByteArray fixtureBytes(const char* name)
{
    QFile file(qEnvironmentVariable("ORVELLE_SOURCE_DIR") + "/tests/fixtures/art/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void press(FrmMain& w, int key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&w.Text1(), &event);
}

// Shown, after the hand-over from the splash window, so that it takes keys.
FrmMain& shownWindow(MainWindowFixture& fixture)
{
    FrmMain& w = fixture.load();
    w.Timer1_Timer();
    return w;
}

// The dialog answers with the type at that place of its list, in folder.
void answer(MainWindowFixture& fixture, std::size_t type, const QString& path)
{
    fixture.fakes.saveDialog.answer = [type, path](const SaveRequest&) { return SaveChoice{path, type}; };
}

// Files write no further than bytes while it lives; a write past that fails
// as on a full disk, instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
};

} // namespace

class TestArtSaving : public QObject {
    Q_OBJECT
private slots:
    // Each type, from the key, for an art file and for the information file.
    void savesTheShownArtAsEachType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("information");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("zoom"); // Ctrl+= pressed this often
        QTest::newRow("art as PNG") << int(picture) << false << 96 << 0;
        QTest::newRow("art as PNG, 144 dpi, zoomed in") << int(picture) << false << 144 << 1;
        QTest::newRow("art as text") << int(text) << false << 96 << 0;
        QTest::newRow("art as its own bytes") << int(original) << false << 96 << 0;
        QTest::newRow("information as text") << int(text) << true << 96 << 0;
        QTest::newRow("information as its own bytes") << int(original) << true << 96 << 0;
    }

    void savesTheShownArtAsEachType()
    {
        QFETCH(int, type);
        QFETCH(bool, information);
        QFETCH(int, dpi);
        QFETCH(int, zoom);
        MainWindowFixture fixture;
        const float tpp = 1440.0F / static_cast<float>(dpi);
        fixture.fakes.display.value = {tpp, tpp};
        const QByteArray sauced = fixtureBytes("sauced.asc");
        QVERIFY(!sauced.isEmpty());
        fixture.writeFile("quillfen.nfo", "pack \xC9\xCD\xBB info\r\n\r\nA\nB\r");
        fixture.writeFile("kettro/sauced.asc", sauced);
        FrmMain& w = shownWindow(fixture);
        if (!information)
            w.artArea().fillBox(fixture.path("kettro/sauced.asc"));
        // Not the default scheme, so the picture shows that the one in force is used.
        w.colourSchemes()->mnuWhite_Click();
        for (int step = 0; step < zoom; ++step)
            press(w, Qt::Key_Equal, Qt::ControlModifier);
        const std::string shownName = information ? "quillfen.nfo" : "kettro/sauced.asc";
        const QString shownFile = QString::fromStdString(fixture.path(shownName));
        const QString shownText = QString::fromStdString(w.txtASCIIborder().text());

        QTemporaryDir out;
        const QString saved = out.filePath("saved");
        answer(fixture, std::size_t(type), saved);
        press(w, Qt::Key_S, Qt::ControlModifier);
        w.artSaving().waitForSaves();

        QCOMPARE(fixture.fakes.saveDialog.asked.size(), std::size_t{1});
        const SaveRequest& asked = fixture.fakes.saveDialog.asked.front();
        QCOMPARE(asked.name, information ? "quillfen" : "sauced");
        const QStringList suffixes{asked.types.at(0).suffix, asked.types.at(1).suffix, asked.types.at(2).suffix};
        QCOMPARE(suffixes, (QStringList{"png", "txt", information ? "nfo" : "asc"}));
        QVERIFY(QFileInfo(asked.folder).isDir());
        QVERIFY(QDir(asked.folder) != QDir(QString::fromStdString(fixture.packFolder())));
        QVERIFY(fixture.fakes.messageBox.shown.empty());

        QByteArray expected;
        switch (type) {
        case picture: {
            QProcess render;
            const QString png = out.filePath("art-render.png");
            render.start(ART_RENDER_TOOL, {shownFile, png, "--scheme", "white", "--dpi", QString::number(dpi), "--zoom",
                                           QString::number(zoom)});
            QVERIFY(render.waitForFinished(60000));
            QCOMPARE(render.exitCode(), 0);
            expected = fileBytes(png);
            QVERIFY(!expected.isEmpty());
            break;
        }
        case text:
            press(w, Qt::Key_C, Qt::ControlModifier);
            expected = fixture.fakes.clipboard.text.toUtf8() + "\n";
            break;
        case original:
            expected = information ? QByteArray("pack \xC9\xCD\xBB info\r\n\r\nA\nB\r") : sauced;
            break;
        }
        QCOMPARE(fileBytes(saved), expected);
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).size(), type == picture ? 2 : 1);
        QCOMPARE(QString::fromStdString(w.txtASCIIborder().text()), shownText);
    }

    void anEmptyArtAreaSavesNothing()
    {
        MainWindowFixture fixture; // no information file: the art area stays empty
        FrmMain& w = shownWindow(fixture);
        answer(fixture, 1, QDir::temp().filePath("never-written"));
        press(w, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(fixture.fakes.saveDialog.asked.empty());
    }

    // A failed write tells why and leaves no file, not even part of one;
    // a file it would have replaced stays as it was.
    void aFailedWriteLeavesNothingBehind_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("diskFull");
        QTest::newRow("a name that is a folder") << "folder" << false;
        QTest::newRow("a folder that does not exist") << "missing/art.txt" << false;
        QTest::newRow("a full disk, over an existing file") << "existing.txt" << true;
    }

    void aFailedWriteLeavesNothingBehind()
    {
        QFETCH(QString, target);
        QFETCH(bool, diskFull);
        MainWindowFixture fixture;
        fixture.writeFile("quillfen.nfo", QByteArray(64 * 1024, '\xB1'));
        FrmMain& w = shownWindow(fixture);
        QTemporaryDir out;
        QVERIFY(QDir(out.path()).mkdir("folder"));
        QFile existing(out.filePath("existing.txt"));
        QVERIFY(existing.open(QIODevice::WriteOnly) && existing.write("old") == 3);
        existing.close();
        const QStringList before = QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        answer(fixture, text, out.filePath(target));
        {
            std::optional<FileSizeLimit> limit;
            if (diskFull)
                limit.emplace(4096);
            press(w, Qt::Key_S, Qt::ControlModifier);
            w.artSaving().waitForSaves();
        }

        QCOMPARE(fixture.fakes.messageBox.shown.size(), std::size_t{1});
        QVERIFY2(fixture.fakes.messageBox.shown[0].text.contains(QDir::toNativeSeparators(out.filePath(target))),
                 qPrintable(fixture.fakes.messageBox.shown[0].text));
        QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        QVERIFY(QDir(out.filePath("folder")).isEmpty());
        QCOMPARE(fileBytes(out.filePath("existing.txt")), QByteArray("old"));
        QCOMPARE(w.txtASCIIborder().text(), std::string(64 * 1024, '\xB1'));
    }

    // Beyond the most pixels one picture holds, the picture is refused and
    // the other two types are offered, under the name chosen.
    void aPieceTooLargeForAPictureIsOfferedAsTheOtherTypes()
    {
        MainWindowFixture fixture;
        // One line whose cells make more pixels than one picture holds.
        const auto cells = static_cast<int>(GlyphPainter::maxPicturePixels / (6 * 8) + 1);
        fixture.writeFile("quillfen.nfo", QByteArray(cells, 'x'));
        FrmMain& w = shownWindow(fixture);
        QTemporaryDir out;
        // The first type each time: the picture, then the text.
        fixture.fakes.saveDialog.answer = [&out](const SaveRequest& request) {
            return SaveChoice{out.filePath(request.name + "." + request.types.at(0).suffix), 0};
        };
        press(w, Qt::Key_S, Qt::ControlModifier);
        w.artSaving().waitForSaves();

        const std::vector<SaveRequest>& asked = fixture.fakes.saveDialog.asked;
        QCOMPARE(asked.size(), std::size_t{2});
        QCOMPARE(asked[1].types.size(), std::size_t{2});
        QCOMPARE(asked[1].types[0].suffix, "txt");
        QCOMPARE(asked[1].types[1].suffix, "nfo");
        QCOMPARE(asked[1].folder, out.path());
        QCOMPARE(asked[1].name, "quillfen");
        QCOMPARE(fixture.fakes.messageBox.shown.size(), std::size_t{1});
        QVERIFY(fixture.fakes.messageBox.shown[0].text.contains("too large for one picture"));
        QVERIFY(!QFile::exists(out.filePath("quillfen.png")));
        QCOMPARE(fileBytes(out.filePath("quillfen.txt")), QByteArray(cells, 'x') + "\n");
    }

    // The file is read again to save its bytes: one that no longer gives the
    // text shown is not saved in its place.
    void aFileChangedSinceShownIsNotSavedAsTheOriginal_data()
    {
        QTest::addColumn<bool>("removed");
        QTest::newRow("changed") << false;
        QTest::newRow("removed") << true;
    }

    void aFileChangedSinceShownIsNotSavedAsTheOriginal()
    {
        QFETCH(bool, removed);
        MainWindowFixture fixture;
        fixture.writeFile("quillfen.nfo", "as shown");
        FrmMain& w = shownWindow(fixture);
        if (removed)
            fixture.removeFile("quillfen.nfo");
        else
            fixture.writeFile("quillfen.nfo", "as changed");
        QTemporaryDir out;
        answer(fixture, original, out.filePath("kept.nfo"));
        press(w, Qt::Key_S, Qt::ControlModifier);
        w.artSaving().waitForSaves();
        QCOMPARE(fixture.fakes.messageBox.shown.size(), std::size_t{1});
        QVERIFY(QDir(out.path()).isEmpty());
        QCOMPARE(w.txtASCIIborder().text(), std::string("as shown"));
    }
};

QTEST_MAIN(TestArtSaving)
#include "tst_artsaving.moc"
