#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "art/artlines.h"

Q_DECLARE_METATYPE(std::string)

namespace {

// The lines of text by the plain rule, for comparison: split at every CR LF.
std::vector<std::string_view> naiveLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    if (text.empty()) {
        return lines;
    }
    std::size_t start = 0;
    for (std::size_t pair; (pair = text.find("\r\n", start)) != std::string_view::npos; start = pair + 2) {
        lines.push_back(text.substr(start, pair - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

// Bytes from a small alphabet rich in line ends, so pairs and lone CRs and
// LFs fall on every side of the index's checkpoints.
std::string randomText(std::size_t size, std::string_view alphabet, unsigned seed)
{
    std::mt19937 generator(seed);
    std::string text(size, '\0');
    for (char& byte : text) {
        byte = alphabet[generator() % alphabet.size()];
    }
    return text;
}

std::string repeated(std::string_view piece, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

} // namespace

class TestArtLines : public QObject {
    Q_OBJECT
private slots:
    void linesMatchThePlainRule_data();
    void linesMatchThePlainRule();
    void sharesTheTextItIsGiven();
    void anIndexOutOfRangeStopsTheProgram_data();
    void anIndexOutOfRangeStopsTheProgram();
};

void TestArtLines::linesMatchThePlainRule_data()
{
    constexpr std::size_t block = ArtLines::checkpointBytes;
    QTest::addColumn<std::string>("text");
    QTest::newRow("empty") << std::string();
    QTest::newRow("one byte") << std::string("A");
    QTest::newRow("ends in CR LF") << std::string("A\r\nB\r\n");
    QTest::newRow("only CR LF") << std::string("\r\n");
    QTest::newRow("lone CR and LF stay in the line") << std::string("A\rB\nC\n\rD\r\r\nE\r");
    QTest::newRow("long line, no line end") << std::string(3 * block + 5, '\xB1');
    QTest::newRow("long lines around short ones")
        << std::string(2 * block, 'a') + "\r\nb\r\n" + std::string(block + 1, 'c') + "\r\n\r\n" + std::string(block, 'd');
    for (std::size_t at : {block - 2, block - 1, block, block + 1}) {
        std::string pairAt(2 * block, 'x');
        pairAt.replace(at, 2, "\r\n");
        QTest::addRow("CR LF at %zu", at) << pairAt;
        std::string loneCrAt(2 * block, 'x');
        loneCrAt[at] = '\r';
        QTest::addRow("lone CR at %zu", at) << loneCrAt;
    }
    // The line's search for its end stops one byte before a lone LF.
    QTest::newRow("lone LF just past a long line's search")
        << "A\r\n" + std::string(block + 1, 'x') + "\n" + std::string(10, 'y') + "\r\nB";
    QTest::newRow("many empty lines") << "X" + repeated("\r\n", 5000);
    QTest::newRow("many short lines") << repeated("ab\r\n", 3000) + "end";
    QTest::newRow("random line ends") << randomText(200'000, "\r\n\rX", 1);
    QTest::newRow("random, long runs") << randomText(100'000, "\r\nXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", 2);
}

// Every line, in order and out of order, against the plain split.
void TestArtLines::linesMatchThePlainRule()
{
    QFETCH(std::string, text);
    const ArtLines lines(std::make_shared<const std::string>(text));
    const std::vector<std::string_view> expected = naiveLines(text);
    QCOMPARE(lines.count(), std::int64_t(expected.size()));
    std::int64_t longest = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        longest = std::max<std::int64_t>(longest, std::int64_t(expected[i].size()));
        if (lines.line(std::int64_t(i)) != expected[i]) {
            QFAIL(qPrintable(QString("line %1 differs").arg(i)));
        }
    }
    QCOMPARE(lines.longest(), longest);
    std::mt19937 generator(3);
    for (int probe = 0; probe < 1000 && !expected.empty(); ++probe) {
        const std::size_t i = generator() % expected.size();
        if (lines.line(std::int64_t(i)) != expected[i]) {
            QFAIL(qPrintable(QString("line %1 differs when looked up alone").arg(i)));
        }
    }
}

void TestArtLines::sharesTheTextItIsGiven()
{
    const auto text = std::make_shared<const std::string>("one\r\ntwo");
    const ArtLines lines(text);
    QCOMPARE(&lines.text(), text.get());
    QCOMPARE(lines.line(1).data(), text->data() + 5);
    QVERIFY(ArtLines(nullptr).text().empty());
    QCOMPARE(ArtLines(nullptr).count(), std::int64_t(0));
}

void TestArtLines::anIndexOutOfRangeStopsTheProgram_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<bool>("inRange");
    QTest::newRow("last line") << "2" << true;
    QTest::newRow("negative") << "-1" << false;
    QTest::newRow("count") << "3" << false;
    QTest::newRow("past count") << "7" << false;
}

// A caller's index outside 0 .. count() - 1 stops the program at the
// assertion, instead of reading before the index or looking for ever.
void TestArtLines::anIndexOutOfRangeStopsTheProgram()
{
#ifdef NDEBUG
    QSKIP("assertions are compiled out in this build (NDEBUG)");
#endif
    QFETCH(QString, index);
    QFETCH(bool, inRange);
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--line"), index});
    QVERIFY(child.waitForFinished(30000));
    if (inRange) {
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 1); // the line "c"
    } else {
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QVERIFY(child.readAllStandardError().contains("index < count_"));
    }
}

// Run as "tst_artlines --line N", it asks a text of three lines for line N,
// as a caller would, and exits with that line's length.
int main(int argc, char* argv[])
{
    if (argc == 3 && std::string_view(argv[1]) == "--line") {
        const ArtLines lines(std::make_shared<const std::string>("a\r\nb\r\nc"));
        return static_cast<int>(lines.line(std::stoll(argv[2])).size());
    }
    QCoreApplication app(argc, argv);
    TestArtLines test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_artlines.moc"
