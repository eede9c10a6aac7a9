#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "art/arttext.h"
#include "art/linejoiner.h"
#include "doubles/nonregularfiles.h"
#include "fixtures/linerulecases.h"

namespace {

// Writes bytes to a file through POSIX, so any name and content round-trip.
void writeFile(const std::string& path, const QByteArray& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    QVERIFY(file);
    QCOMPARE(std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), file),
             static_cast<std::size_t>(bytes.size()));
    QCOMPARE(std::fclose(file), 0);
}

} // namespace

class TestArtText : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(dir_.isValid()); }

    void lineRule_data();
    void lineRule();
    void lineRuleInTinyChunks_data() { lineRule_data(); }
    void lineRuleInTinyChunks();
    void crLfSplitAcrossReadChunks();
    void unreadablePathsGiveNothing();
    void nonRegularFilesGiveNothingAtOnce();
    void pathIsRawBytes();
    void anyBytesSurvive();
    void longSingleLine();
    void aFileTooLargeForTheMemoryIsRefused();

private:
    std::string path(const char* name) const { return (dir_.path() + '/' + name).toStdString(); }
    QTemporaryDir dir_;
};

void TestArtText::lineRule_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("text");
    for (const LineRuleCase& c : lineRuleCases) {
        QTest::newRow(c.name) << QByteArray(c.file.data(), qsizetype(c.file.size()))
                              << QByteArray(c.text.data(), qsizetype(c.text.size()));
    }
}

void TestArtText::lineRule()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, text);
    writeFile(path("art.txt"), file);
    const auto read = readArtText(path("art.txt"));
    QVERIFY(read);
    QCOMPARE(QByteArray::fromStdString(*read), text);
}

// Every byte boundary is a chunk boundary here.
void TestArtText::lineRuleInTinyChunks()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, text);
    LineJoiner joiner(file.size());
    for (const char byte : file) {
        joiner.feed(std::string_view(&byte, 1));
    }
    QCOMPARE(QByteArray::fromStdString(joiner.take()), text);
}

void TestArtText::crLfSplitAcrossReadChunks()
{
    QByteArray file(artTextChunkSize - 1, 'a');
    file += "\r\nb\r";      // CR last in the first chunk, its LF first in the next
    file += "c";
    QByteArray text(artTextChunkSize - 1, 'a');
    text += "\r\nb\r\nc";
    writeFile(path("big.txt"), file);
    const auto read = readArtText(path("big.txt"));
    QVERIFY(read);
    QCOMPARE(qsizetype(read->size()), text.size());
    QVERIFY(*read == text.toStdString());
}

void TestArtText::unreadablePathsGiveNothing()
{
    QVERIFY(!readArtText(dir_.path().toStdString()));
    QVERIFY(!readArtText(path("missing.txt")));
    QVERIFY(!readArtText(""));
    writeFile(path("vanishing.txt"), "art");
    QVERIFY(std::filesystem::remove(path("vanishing.txt")));
    QVERIFY(!readArtText(path("vanishing.txt")));
}

// Each of these would make a plain open() or read() wait for ever.
void TestArtText::nonRegularFilesGiveNothingAtOnce()
{
    const auto files = makeNonRegularFiles(dir_.path().toStdString());
    QVERIFY(!files.empty());
    for (const auto& file : files) {
        QVERIFY2(!readArtText(file.path), file.what.c_str());
    }
    writeFile(path("art.txt"), "A\rB");
    std::filesystem::create_symlink(path("art.txt"), path("link.txt"));
    const auto read = readArtText(path("link.txt"));
    QVERIFY(read);
    QCOMPARE(QByteArray::fromStdString(*read), QByteArray("A\r\nB"));
}

void TestArtText::pathIsRawBytes()
{
    const std::string name = path("caf\xE9-\xFF\x80.txt"); // not UTF-8
    writeFile(name, "ok\r\n");
    const auto read = readArtText(name);
    QVERIFY(read);
    QCOMPARE(QByteArray::fromStdString(*read), QByteArray("ok"));
}

void TestArtText::anyBytesSurvive()
{
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte) {
        if (byte != '\r') {
            all += static_cast<char>(byte);
        }
    }
    writeFile(path("all.bin"), all + '\r' + all);
    const auto read = readArtText(path("all.bin"));
    QVERIFY(read);
    QCOMPARE(QByteArray::fromStdString(*read), all + "\r\n" + all);
}

void TestArtText::longSingleLine()
{
    QByteArray line(10 * 1024 * 1024, '\xB1');
    line[0] = '\0';
    writeFile(path("long.txt"), line + "\r\n");
    const auto read = readArtText(path("long.txt"));
    QVERIFY(read);
    QVERIFY(*read == line.toStdString());
}

// The rule, with the memory given: a file fits exactly up to its need.
void TestArtText::aFileTooLargeForTheMemoryIsRefused()
{
    const std::string file = path("art.asc");
    writeFile(file, QByteArray(1000, 'x'));
    const std::uint64_t need = artTextMemoryNeed(1000);
    QVERIFY(need > 3 * 1000);
    QVERIFY(!artFileTooLarge(file, need));
    const auto refused = artFileTooLarge(file, need - 1);
    QVERIFY(refused);
    QCOMPARE(refused->need, need);
    QCOMPARE(refused->available, need - 1);
    QVERIFY(refused->describe().find("MiB are available") != std::string::npos);
    // No figure from the system: any file is taken.
    QVERIFY(!artFileTooLarge(file, std::nullopt));
    // A file that cannot be opened is left to the reading, which fails.
    QVERIFY(!artFileTooLarge(path("missing.asc"), 0));
    // The need of a size near the largest does not wrap round to a small one.
    QVERIFY(artTextMemoryNeed(UINT64_MAX) >= UINT64_MAX / 3);
}

QTEST_GUILESS_MAIN(TestArtText)
#include "tst_arttext.moc"
