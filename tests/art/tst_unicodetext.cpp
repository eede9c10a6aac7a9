// The art text as Unicode, as Ctrl+C copies it: each byte the character its
// glyph shows, CR LF a line break, nothing else changed.

#include <QtTest>

#include <set>
#include <string>

#include "art/unicodetext.h"

// Each data row pairs raw art bytes with the QString that artTextAsUnicode must return for them.
class TestUnicodeText : public QObject {
    Q_OBJECT
private slots:
    void bytesBecomeTheCharactersTheirGlyphsShow_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("unicode");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("ASCII") << QByteArray("Hello, art!") << QStringLiteral("Hello, art!");
        QTest::newRow("shades and block") << QByteArray("\xB0\xB1\xB2\xDB") << QStringLiteral("░▒▓█");
        QTest::newRow("box drawing") << QByteArray("\xC9\xCD\xBB\xBA\xC8\xBC\xC4\xB3")
                                     << QStringLiteral("╔═╗║╚╝─│");
        QTest::newRow("accented letters") << QByteArray("caf\x82 \x84\x94\x81 \xA5") << QStringLiteral("café äöü Ñ");
        QTest::newRow("picture symbols, not control codes")
            << QByteArray("\x01\x02\x03\x0E\x1A\x1B\x7F") << QStringLiteral("☺☻♥♫→←⌂");
        QTest::newRow("CR LF is a line break") << QByteArray("a\r\nb\r\n") << QStringLiteral("a\nb\n");
        QTest::newRow("a lone LF or CR is its glyph") << QByteArray("a\nb\rc\r") << QStringLiteral("a◙b♪c♪");
        // The first CR has no LF after it, so it stays its glyph, and the following CR LF breaks
        // the line.
        QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << QStringLiteral("a♪\nb");
        QTest::newRow("NUL, drawn blank, is a space") << QByteArray("a\0b", 3) << QStringLiteral("a b");
        QTest::newRow("0xFF is a no-break space") << QByteArray("\xFF") << QStringLiteral("\u00A0");
    }

    void bytesBecomeTheCharactersTheirGlyphsShow()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, unicode);
        QCOMPARE(artTextAsUnicode(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))),
                 unicode);
    }

    // One character per byte and no two bytes alike: nothing is lost.
    void everyByteHasACharacterOfItsOwn()
    {
        std::string all;
        // Starts at 1 because NUL becomes a space, the same character as 0x20; CR is also left out
        // of the string.
        for (int byte = 1; byte < 256; ++byte) {
            if (byte != '\r')
                all += static_cast<char>(byte);
        }
        const QString unicode = artTextAsUnicode(all);
        // Equal length means each byte gave exactly one UTF-16 unit, and an equal set size means
        // no two bytes gave the same one.
        QCOMPARE(unicode.size(), qsizetype(all.size()));
        const std::set<char16_t> distinct(unicode.utf16(), unicode.utf16() + unicode.size());
        QCOMPARE(distinct.size(), all.size());
    }
};

QTEST_MAIN(TestUnicodeText)
#include "tst_unicodetext.moc"
