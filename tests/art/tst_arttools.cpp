/*
 * Runs the art-text and art-render command-line tools as child processes and checks their exit
 * codes, their output streams and the PNG files they write. run() collects the exit code and both
 * streams. fixture() finds the sample files under the source folder named by ORVELLE_SOURCE_DIR.
 * The cases cover the art bytes art-text writes to standard output, the size and colours of
 * art-render's picture for each scheme, the refusal of input that cannot be read, and a sparse
 * file larger than the available memory. Every refusal must leave standard output empty and write
 * a message to standard error.
 */
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <utility>

#include "doubles/nonregularfiles.h"
#include "platform/systemmemory.h"

namespace {

QString fixture(const char* name)
{
    // An empty name gives the fixture folder itself, which the "folder" row uses.
    return qEnvironmentVariable("ORVELLE_SOURCE_DIR") + "/tests/fixtures/art/" + name;
}

// exitCode stays -1 unless the process ends normally within the wait. A crash or a hang therefore
// fails both the "> 0" check and the "== 1" check.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run run(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    const bool finished = process.waitForFinished(60000);
    Run result;
    if (finished && process.exitStatus() == QProcess::NormalExit) {
        result.exitCode = process.exitCode();
    }
    // Both streams are read even after a timeout or a crash, so failure messages can still show
    // what the tool printed.
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// The art bytes of sauced.asc with its metadata cut: four lines, the longest nine bytes, and no
// final line end. The 0x1A inside a line is part of the art and stays.
const QByteArray fixtureText("\xDB\xDB\xDB\xDB  \xB0\xB1\xB2\r\n\r\n \xDC\xDF \x1A mid\r\nlast");

} // namespace

class TestArtTools : public QObject {
    Q_OBJECT
private slots:
    void artTextWritesTheArtBytes();
    void artRenderPaintsTheWholeText_data();
    void artRenderPaintsTheWholeText();
    void toolsRefuseWhatTheyCannotRead_data();
    void toolsRefuseWhatTheyCannotRead();
    void toolsRefuseAFileTooLargeForTheMemory();

private:
    // Holds the non-regular files and the sparse file; it is removed with the test object.
    QTemporaryDir dir_;
    // Where a refused picture would have gone: private to this run, so that
    // tests side by side never share a file.
    QTemporaryDir outputDir_;
};

void TestArtTools::artTextWritesTheArtBytes()
{
    const Run result = run(ART_TEXT_TOOL, {fixture("sauced.asc")});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, fixtureText);
}

void TestArtTools::artRenderPaintsTheWholeText_data()
{
    QTest::addColumn<QStringList>("scheme");
    QTest::addColumn<QRgb>("fore");
    QTest::addColumn<QRgb>("back");
    // With no --scheme argument, art-render uses the same colours as "gold".
    QTest::newRow("gold by default") << QStringList() << qRgb(0xDA, 0x95, 0x4A) << qRgb(0, 0, 0);
    QTest::newRow("gold") << QStringList{"--scheme", "gold"} << qRgb(0xDA, 0x95, 0x4A) << qRgb(0, 0, 0);
    QTest::newRow("white") << QStringList{"--scheme", "white"} << qRgb(0xFF, 0xFF, 0xFF) << qRgb(0, 0, 0);
    QTest::newRow("black") << QStringList{"--scheme", "black"} << qRgb(0, 0, 0) << qRgb(0xFF, 0xFF, 0xFF);
}

void TestArtTools::artRenderPaintsTheWholeText()
{
    QFETCH(QStringList, scheme);
    QFETCH(QRgb, fore);
    QFETCH(QRgb, back);
    QTemporaryDir dir;
    const QString png = dir.path() + "/out.png";
    const Run result = run(ART_RENDER_TOOL, QStringList{fixture("sauced.asc"), png} + scheme);
    QCOMPARE(result.exitCode, 0);
    const QImage image(png);
    // At the default 6 x 8 cell, 9 columns and 4 lines give 54 x 32 pixels.
    QCOMPARE(image.size(), QSize(9 * 6, 4 * 8)); // longest line 9 bytes, 4 lines
    QCOMPARE(image.pixel(0, 0), fore);   // full block
    // The bottom-right pixel of the fourth cell, which spans x 18 to 23 and y 0 to 7.
    QCOMPARE(image.pixel(23, 7), fore);
    // x 24 is the first pixel of the fifth cell.
    QCOMPARE(image.pixel(24, 0), back);  // space
    QCOMPARE(image.pixel(0, 8), back);   // empty line
    // The last pixel of the picture: "last" has 4 bytes, so columns 5 to 9 of the last line are
    // background.
    QCOMPARE(image.pixel(53, 31), back); // past the short last line
}

void TestArtTools::toolsRefuseWhatTheyCannotRead_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("arguments");
    const QString missing = "/nonexistent/art.asc";
    const QString png = outputDir_.filePath("x.png");
    QTest::newRow("art-text, missing file") << QString(ART_TEXT_TOOL) << QStringList{missing};
    QTest::newRow("art-text, folder") << QString(ART_TEXT_TOOL) << QStringList{fixture("")};
    QTest::newRow("art-text, no file") << QString(ART_TEXT_TOOL) << QStringList();
    // One row is added for each kind of non-regular file made in dir_. The check stops the data
    // function if the platform gives none.
    const auto nonRegular = makeNonRegularFiles(dir_.path().toStdString());
    QVERIFY(!nonRegular.empty());
    for (const NonRegularFile& file : nonRegular) {
        QTest::addRow("art-text, %s", file.what.c_str()) << QString(ART_TEXT_TOOL)
                                                         << QStringList{QString::fromStdString(file.path)};
    }
    QTest::newRow("art-render, missing file") << QString(ART_RENDER_TOOL) << QStringList{missing, png};
    // A text with no cells gives no picture to write, so the tool refuses it.
    QTest::newRow("art-render, empty text")
        << QString(ART_RENDER_TOOL) << QStringList{fixture("blank.asc"), png};
    QTest::newRow("art-render, bad scheme")
        << QString(ART_RENDER_TOOL) << QStringList{fixture("sauced.asc"), png, "--scheme", "pink"};
    // The output folder does not exist, so writing the PNG fails after reading succeeded.
    QTest::newRow("art-render, unwritable output")
        << QString(ART_RENDER_TOOL) << QStringList{fixture("sauced.asc"), "/nonexistent/out.png"};
}

void TestArtTools::toolsRefuseWhatTheyCannotRead()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, arguments);
    const Run result = run(tool, arguments);
    // A code above zero rules out success and also -1, which stands for a crash or a timeout.
    QVERIFY(result.exitCode > 0);
    QVERIFY(!result.err.isEmpty());
    QVERIFY(result.out.isEmpty());
}

// A sparse file larger than the memory available takes no room on disk; the
// tools refuse it at once, before reading a byte.
void TestArtTools::toolsRefuseAFileTooLargeForTheMemory()
{
    // Both tools decide from this same figure, so the file is sized from it.
    const std::optional<std::uint64_t> available = availableMemory();
    if (!available)
        QSKIP("the system reports no memory available");
    QFile huge(dir_.filePath("huge.asc"));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    // The file exceeds the available memory by 1 MiB. A file system that cannot hold a sparse file
    // this large skips the test rather than filling the disk.
    if (!huge.resize(static_cast<qint64>(*available + (1 << 20))))
        QSKIP("the file system holds no sparse file that large");
    huge.close();
    const QString png = outputDir_.filePath("huge.png");
    // Both tools get the same huge file. Only art-render gets an output path, and that path must
    // never be created.
    for (const auto& [tool, arguments] : {std::pair{QString(ART_TEXT_TOOL), QStringList{huge.fileName()}},
                                          std::pair{QString(ART_RENDER_TOOL), QStringList{huge.fileName(), png}}}) {
        const Run result = run(tool, arguments);
        // The refusal uses exit code 1 exactly, and its message names both the problem and the
        // memory figure.
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.contains("too large to read") && result.err.contains("MiB are available"),
                 result.err.constData());
        QVERIFY(result.out.isEmpty());
        QVERIFY(!QFile::exists(png));
    }
    // The file is removed at once so the large sparse file does not stay until the folder is
    // cleaned up.
    QVERIFY(huge.remove());
}

QTEST_GUILESS_MAIN(TestArtTools)
#include "tst_arttools.moc"
