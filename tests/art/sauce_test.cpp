/*
 * Checks that reading an art file cuts the trailing SAUCE metadata: the optional 0x1A just before
 * it, an optional comment block, the 128-byte record and one line end after it. Each data row is
 * built from sauceRecord and commentBlock, written byte for byte to a temporary folder and read
 * back through readArtText. Rows where the metadata is not recognised expect the bytes unchanged,
 * apart from the usual cut of a final line end. tailOfALargerFile calls artPartLength directly
 * with a file size and only the file's last bytes.
 */
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include "art/arttext.h"
#include "art/sauce.h"

namespace {

// A 128-byte SAUCE record announcing the given number of comment lines.
QByteArray sauceRecord(int commentLines)
{
    // The id with its two version characters, two space-padded fields and an eight-character
    // field. The resize then pads the record with zero bytes up to 128.
    QByteArray record("SAUCE00");
    record += QByteArray(35, ' ') + QByteArray(40, ' ') + "20240101";
    record.resize(128, '\0');
    // The comment-line count sits at offset 104 of the record. A count of 255 is stored through
    // char as the byte 0xFF.
    record[104] = static_cast<char>(commentLines);
    return record;
}

QByteArray commentBlock(int lines)
{
    // Each comment line is 64 bytes after the five-byte id. Two lines, for example, give 5 + 128 =
    // 133 bytes.
    return "COMNT" + QByteArray(64 * lines, 'c');
}

} // namespace

class SauceTest : public QObject {
    Q_OBJECT
private slots:
    void metadataIsCut_data();
    void metadataIsCut();
    void tailOfALargerFile();
};

void SauceTest::metadataIsCut_data()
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
    // The record announces three comment lines, but no comment block stands before it. Only the
    // record is cut, and the 0x1A with "xyz" stays part of the art.
    QTest::newRow("comment count without block")
        << art + '\x1A' + "xyz" + sauceRecord(3) << art + '\x1A' + "xyz";
    QTest::newRow("0x1A inside the art stays") << "A\x1A" "B\r\nC" + sauceRecord(0) << QByteArray("A\x1A" "B\r\nC");
    QTest::newRow("only one 0x1A is cut") << art + "\x1A\x1A" + sauceRecord(0) << art + '\x1A';
    QTest::newRow("art ending in a line end") << art + "\r\n\x1A" + sauceRecord(0) << art;
    // Bytes after the record mean it is not at the end of the file, so nothing is cut.
    QTest::newRow("record not at the end") << art + sauceRecord(0) + "more" << art + sauceRecord(0) + "more";
    // A single line end after the record is allowed, but two are not. The record stays, and only
    // the file's last CR LF goes.
    QTest::newRow("record then two line ends")
        << art + sauceRecord(0) + "\r\n\r\n" << art + sauceRecord(0) + "\r\n";
    // A file shorter than a record is left whole, even when it starts with the id.
    QTest::newRow("short file with the id") << QByteArray("SAUCE00 art") << QByteArray("SAUCE00 art");
    // The two characters after "SAUCE" are replaced by "01". That version is not recognised, so
    // neither the record nor the 0x1A is cut.
    QTest::newRow("other version") << art + '\x1A' + QByteArray(sauceRecord(0)).replace(5, 2, "01")
                                   << art + '\x1A' + QByteArray(sauceRecord(0)).replace(5, 2, "01");
    QTest::newRow("only metadata") << '\x1A' + sauceRecord(0) << QByteArray();
}

void SauceTest::metadataIsCut()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, text);
    // Each row gets its own folder, and the file is written in binary mode so CR, LF and zero
    // bytes reach the disk unchanged.
    QTemporaryDir dir;
    const std::string path = (dir.path() + "/art.ans").toStdString();
    std::FILE* out = std::fopen(path.c_str(), "wb");
    QVERIFY(out);
    std::fwrite(file.constData(), 1, static_cast<std::size_t>(file.size()), out);
    QCOMPARE(std::fclose(out), 0);
    const auto read = readArtText(path);
    QVERIFY(read);
    QCOMPARE(QByteArray::fromStdString(*read), text);
}

// Offsets count from the start of the file, not of the tail passed in.
void SauceTest::tailOfALargerFile()
{
    // The tail holds 100 art bytes, then 1 + 69 + 128 = 198 bytes of metadata.
    const QByteArray tail = QByteArray(100, 'x') + '\x1A' + commentBlock(1) + sauceRecord(1);
    const std::uint64_t fileSize = 1'000'000;
    const auto length = artPartLength(fileSize, std::string_view(tail.constData(), tail.size()));
    // Lengths count from the start of the whole file. Here that is 1,000,000 - 198 = 999,802, not
    // 100.
    QCOMPARE(length, fileSize - (tail.size() - 100));
    const std::string_view plain("no metadata here");
    // With no metadata in the tail, the whole file is art.
    QCOMPARE(artPartLength(fileSize, plain), fileSize);
}

QTEST_GUILESS_MAIN(SauceTest)
#include "sauce_test.moc"
