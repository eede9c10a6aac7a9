/*
 * Checks how art files shed trailing SAUCE metadata: readArtText reads a file from disk and
 * returns only its art bytes, and artPartLength takes a file's total size and its last bytes and
 * returns how much of the file is art. Helpers build an intact 128-byte record with a comment
 * count, a COMNT block, and a record whose NUL bytes were removed. The data table covers intact
 * records with or without a 0x1A before them, trailing line ends, comments, damaged metadata found
 * by a 0x1A close enough to the end, and look-alikes that must stay in the art.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "art/arttext.h"
#include "art/sauce.h"

namespace {

// A 128-byte SAUCE record announcing the given number of comment lines.
QByteArray sauceRecord(int commentLines)
{
    // Seven id bytes, 75 spaces and an eight-digit date fill 90 bytes; resize pads with NUL up to
    // 128, and byte 104 holds the comment count.
    QByteArray record("SAUCE00");
    record += QByteArray(35, ' ') + QByteArray(40, ' ') + "20240101";
    record.resize(128, '\0');
    record[104] = static_cast<char>(commentLines);
    return record;
}

QByteArray commentBlock(int lines)
{
    // Five id bytes, then 64 bytes per line: commentBlock(2) is 133 bytes.
    return "COMNT" + QByteArray(64 * lines, 'c');
}

// A record as tools that strip NUL bytes leave it: the fields of a real one
// without their NUL bytes, 104 bytes (105 with comment lines).
QByteArray strippedRecord(int commentLines)
{
    QByteArray record = sauceRecord(commentLines);
    const char fields[] = {0x10, 0x2C, 0, 0, 1, 1, 80, 0, 25, 0}; // file size, character data, ANSI, 80 x 25
    std::copy(std::begin(fields), std::end(fields), record.begin() + 90);
    record[105] = 0x01; // iCE colours
    record.replace(106, 7, "IBM VGA");
    // Of the 128 bytes, the 90 leading ones, six field bytes, the flag and the seven name bytes
    // survive, 104 in all, plus the count byte when it is not zero.
    record.removeIf([](char c) { return c == '\0'; });
    return record;
}

// The most that may follow the 0x1A of damaged metadata: 255 comment lines,
// a record and a line end.
constexpr int mostDamagedMetadata = 5 + 64 * 255 + 128 + 2;

} // namespace

class TestSauce : public QObject {
    Q_OBJECT
private slots:
    void metadataIsCut_data();
    void metadataIsCut();
    void tailOfALargerFile();
    void damagedRecordFixtures_data();
    void damagedRecordFixtures();
};

void TestSauce::metadataIsCut_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("text");
    const QByteArray art("AB\r\nCD");
    QTest::newRow("no SAUCE") << art << art;
    QTest::newRow("0x1A and record") << art + '\x1A' + sauceRecord(0) << art;
    QTest::newRow("record without 0x1A") << art + sauceRecord(0) << art;
    QTest::newRow("record then CR LF") << art + '\x1A' + sauceRecord(0) + "\r\n" << art;
    QTest::newRow("record then LF") << art + '\x1A' + sauceRecord(0) + "\n" << art;
    QTest::newRow("record then CR") << art + '\x1A' + sauceRecord(0) + "\r" << art;
    QTest::newRow("comments") << art + '\x1A' + commentBlock(2) + sauceRecord(2) << art;
    QTest::newRow("comments, no 0x1A") << art + commentBlock(1) + sauceRecord(1) << art;
    QTest::newRow("255 comment lines") << art + '\x1A' + commentBlock(255) + sauceRecord(255) + "\r\n" << art;
    // Comments are announced but no COMNT block is present: only the record is cut, and the 0x1A
    // and xyz stay.
    QTest::newRow("comment count without block")
        << art + '\x1A' + "xyz" + sauceRecord(3) << art + '\x1A' + "xyz";
    QTest::newRow("0x1A inside the art stays") << "A\x1A" "B\r\nC" + sauceRecord(0) << QByteArray("A\x1A" "B\r\nC");
    // Only the single 0x1A right before the record is removed.
    QTest::newRow("only one 0x1A is cut") << art + "\x1A\x1A" + sauceRecord(0) << art + '\x1A';
    QTest::newRow("art ending in a line end") << art + "\r\n\x1A" + sauceRecord(0) << art;
    // A record followed by other bytes is art, and the expected text keeps it whole.
    QTest::newRow("record not at the end") << art + sauceRecord(0) + "more" << art + sauceRecord(0) + "more";
    // Two line ends after the record also keep it, and the expected text has one line end fewer.
    QTest::newRow("record then two line ends")
        << art + sauceRecord(0) + "\r\n\r\n" << art + sauceRecord(0) + "\r\n";
    QTest::newRow("short file with the id") << QByteArray("SAUCE00 art") << QByteArray("SAUCE00 art");
    // Only version 00 counts; a record with 01 is left intact.
    QTest::newRow("other version") << art + '\x1A' + QByteArray(sauceRecord(0)).replace(5, 2, "01")
                                   << art + '\x1A' + QByteArray(sauceRecord(0)).replace(5, 2, "01");
    QTest::newRow("only metadata") << '\x1A' + sauceRecord(0) << QByteArray();

    // Damaged metadata: known by its 0x1A close enough to the end.
    QTest::newRow("damaged record") << art + '\x1A' + strippedRecord(0) << art;
    QTest::newRow("damaged record then CR LF") << art + '\x1A' + strippedRecord(0) + "\r\n" << art;
    QTest::newRow("damaged record with comments")
        << art + '\x1A' + commentBlock(2) + strippedRecord(2) + "\r\n" << art;
    // A COMNT block of the wrong length before an intact record is still cut from the 0x1A on.
    QTest::newRow("damaged comments, intact record") << art + '\x1A' + "COMNT" + QByteArray(100, 'c') + sauceRecord(2) << art;
    QTest::newRow("damaged record after art with a 0x1A")
        << QByteArray("A\x1A" "B") + '\x1A' + strippedRecord(0) << QByteArray("A\x1A" "B");
    // 255 comment lines and a damaged record padded to 130 bytes: exactly mostDamagedMetadata
    // bytes after the 0x1A, the most that is still cut.
    const QByteArray longest = commentBlock(255) + QByteArray("SAUCE00").leftJustified(128 + 2, 'r');
    QTest::newRow("longest damaged metadata") << art + '\x1A' + longest << art;

    // Anything else stays art.
    QTest::newRow("one byte too long for damaged metadata") << art + '\x1A' + longest + 'r' << art + '\x1A' + longest + 'r';
    QTest::newRow("0x1A and SAUCE00 far from the end")
        << art + "\x1ASAUCE00" + QByteArray(mostDamagedMetadata, 'a') << art + "\x1ASAUCE00" + QByteArray(mostDamagedMetadata, 'a');
    // Without COMNT, 135 bytes after the 0x1A is more than a record and a line end, so they stay.
    QTest::newRow("0x1A and SAUCE00 followed by more than a record")
        << art + "\x1ASAUCE00" + QByteArray(128, 'a') << art + "\x1ASAUCE00" + QByteArray(128, 'a');
    QTest::newRow("art that mentions SAUCE00 and COMNT")
        << "SAUCE00 and COMNT" + art << "SAUCE00 and COMNT" + art;
    QTest::newRow("damaged record not right after the 0x1A")
        << art + "\x1A " + strippedRecord(0) << art + "\x1A " + strippedRecord(0);
    const QByteArray unannounced = art + '\x1A' + "COMNT" + QByteArray(300, 'c');
    // 300 comment bytes exceed the one line the intact record announces, so only the record is
    // cut.
    QTest::newRow("more comments than the intact record announces") << unannounced + sauceRecord(1) << unannounced;
}

void TestSauce::metadataIsCut()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, text);
    QTemporaryDir dir;
    const std::string path = (dir.path() + "/art.ans").toStdString();
    // Binary mode writes CR, LF and 0x1A bytes exactly as given.
    std::FILE* out = std::fopen(path.c_str(), "wb");
    QVERIFY(out);
    std::fwrite(file.constData(), 1, static_cast<std::size_t>(file.size()), out);
    QCOMPARE(std::fclose(out), 0);
    const auto read = readArtText(path);
    QVERIFY(read);
    QCOMPARE(QByteArray::fromStdString(*read), text);
}

// Offsets count from the start of the file, not of the tail passed in.
void TestSauce::tailOfALargerFile()
{
    const QByteArray tail = QByteArray(100, 'x') + '\x1A' + commentBlock(1) + sauceRecord(1);
    const std::uint64_t fileSize = 1'000'000;
    // A 298-byte tail of a million-byte file whose metadata starts at its 0x1A, 198 bytes from the
    // end, so the art is 999,802 bytes.
    const auto length = artPartLength(fileSize, std::string_view(tail.constData(), tail.size()));
    QCOMPARE(length, fileSize - (tail.size() - 100));
    const std::string_view plain("no metadata here");
    // Without metadata, the whole file is art.
    QCOMPARE(artPartLength(fileSize, plain), fileSize);
}

void TestSauce::damagedRecordFixtures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("record") << "damaged-sauce.nfo" << QByteArray("\xDB\xDB\xDB\xB2\xB1\xB0 damaged\r\n\r\n \xDC\xDF record");
    QTest::newRow("comments and record") << "damaged-comnt.asc" << QByteArray("\xC9\xCD\xCD\xBB\r\n\xC8\xCD\xCD\xBC");
}

void TestSauce::damagedRecordFixtures()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, text);
    // The fixtures are read from the source tree named by ORVELLE_SOURCE_DIR, and each must
    // contain the id, so the cut is really exercised.
    QFile file(qEnvironmentVariable("ORVELLE_SOURCE_DIR") + "/tests/fixtures/art/" + name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("SAUCE00"));
    const std::string path = file.fileName().toStdString();
    const auto read = readArtText(path);
    QVERIFY(read);
    QCOMPARE(QByteArray::fromStdString(*read), text);
}

QTEST_GUILESS_MAIN(TestSauce)
#include "tst_sauce.moc"
