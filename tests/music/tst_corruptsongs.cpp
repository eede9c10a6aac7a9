// Files that are not complete modules load as handle 0, through the real engine.
#include "music/openmptsdlengine.h"
#include "music/soundengine.h"
#include "music/songdecoder.h"
#include "music/soundlibrary.h"
#include "music/xmfixture.h"
#include "music/xmlayout.h"

#include <QtTest>

#include <random>

namespace {

QByteArray randomBytes(int count, unsigned seed)
{
    // A fixed seed gives the same bytes on every run, so a failing row can be reproduced.
    std::mt19937 generator(seed);
    QByteArray bytes(count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(generator() & 0xFF);
    return bytes;
}

QByteArray packModule()
{
    // Gives an empty array when the file cannot be opened; the data functions then skip the rows
    // that need the pack module.
    QFile file(qEnvironmentVariable("ORVELLE_SOURCE_DIR") + "/pack/k-moor.XM");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::span<const std::byte> asBytes(const QByteArray& bytes)
{
    // A view over the QByteArray's storage; it is valid only while that array lives and is
    // unchanged.
    return std::as_bytes(std::span(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

std::vector<std::byte> asVector(const QByteArray& bytes)
{
    const auto span = asBytes(bytes);
    return {span.begin(), span.end()};
}

// A copy of module with the little-endian value of width bytes at offset replaced.
QByteArray withValue(QByteArray module, int offset, int width, std::uint32_t value)
{
    // Writes the low byte first. For example, 0x600114 with a width of 4 becomes 14 01 60 00.
    for (int i = 0; i < width; ++i)
        module[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return module;
}

} // namespace

class TestCorruptSongs : public QObject {
    Q_OBJECT

public:
    TestCorruptSongs() : library_(std::make_unique<OpenMptSdlEngine>()) {}

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // SDL's dummy driver lets FSOUND_Init succeed without audio hardware; it must be set
        // before the Init call.
        qputenv("SDL_AUDIODRIVER", "dummy");
        QVERIFY(library_.FSOUND_Init(44100, 32, 0));
    }

    void cleanupTestCase() { library_.FSOUND_Close(); }

    void loadRefusesWhatIsNotAModule_data()
    {
        QTest::addColumn<QByteArray>("content");
        const QByteArray tiny = tinyXmModule();
        QTest::newRow("zero bytes") << QByteArray();
        QTest::newRow("random bytes") << randomBytes(4096, 7);
        QTest::newRow("one random byte") << randomBytes(1, 3);
        QTest::newRow("text") << QByteArray("Extended Module? no, a shopping list\n");
        QTest::newRow("signature only") << tiny.left(17);
        QTest::newRow("song header only") << tiny.left(336);
        QTest::newRow("last byte missing") << tiny.chopped(1);
        QByteArray hugeSample = tiny;
        hugeSample[tiny.size() - 64 - 40 + 3] = char(0x7F);  // first sample claims ~2 GB
        QTest::newRow("sample longer than file") << hugeSample;
        const QByteArray pack = packModule();
        // These rows exist only when the pack module was found, so a checkout without it still
        // runs the others.
        if (!pack.isEmpty()) {
            QTest::newRow("pack module cut in half") << pack.left(pack.size() / 2);
            QTest::newRow("pack module without its last sample byte") << pack.chopped(1);
        }
    }

    void loadRefusesWhatIsNotAModule()
    {
        QFETCH(QByteArray, content);
        const QString path = dir_.filePath("k-moor.XM");
        QVERIFY(writeBytes(path, content));
        // Handle 0 is how the library reports a refused load.
        QCOMPARE(library_.FMUSIC_LoadSong(path.toStdString()), SongHandle{0});
    }

    void everyCutOfAModuleIsRefused()
    {
        const QByteArray tiny = tinyXmModule();
        const QString path = dir_.filePath("cut.XM");
        // Every prefix from 0 up to one byte short must be refused, and QFAIL names the first
        // length that loads.
        for (int length = 0; length < tiny.size(); ++length) {
            QVERIFY(writeBytes(path, tiny.left(length)));
            if (library_.FMUSIC_LoadSong(path.toStdString()) != 0)
                QFAIL(qPrintable(QString("a module cut to %1 bytes loaded").arg(length)));
        }
        QVERIFY(writeBytes(path, tiny));
        // The full module must load, which shows the refusals above came from the cuts and not
        // from the path or the library.
        QVERIFY(library_.FMUSIC_LoadSong(path.toStdString()) != 0);
    }

    // Headers that claim less than their fixed part, or more parts than the
    // file can hold, are refused by the layout check, the decoder and the
    // sound library alike (and quickly: the check's cost is in bench/music).
    void headersThatCannotBeTrueAreRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        const QByteArray tiny = tinyXmModule();
        const int patternAt = 336;
        // Both positions are counted back from the end of the tiny module; the rows below patch
        // fields at or just after them.
        const int sampleAt = tiny.size() - 64 - 40;
        const int instrumentAt = sampleAt - 263;
        QTest::newRow("stalling module") << stallingXmModule(packModule());
        QTest::newRow("song header of 19 bytes") << withValue(tiny, 60, 4, 19);
        QTest::newRow("pattern header of 8 bytes") << withValue(tiny, patternAt, 4, 8);
        QTest::newRow("instrument header of 0 bytes") << withValue(tiny, instrumentAt, 4, 0);
        QTest::newRow("sampled instrument header of 32 bytes") << withValue(tiny, instrumentAt, 4, 32);
        QTest::newRow("sample header of 0 bytes") << withValue(tiny, instrumentAt + 29, 4, 0);
        QTest::newRow("sample header of 39 bytes") << withValue(tiny, instrumentAt + 29, 4, 39);
        QTest::newRow("65,535 samples") << withValue(tiny, instrumentAt + 27, 2, 0xFFFF);
        QTest::newRow("65,535 patterns") << withValue(tiny, 70, 2, 0xFFFF);
        QTest::newRow("65,535 instruments") << withValue(tiny, 72, 2, 0xFFFF);
        // An empty song has zero patterns and zero instruments; the row below then gives its song
        // header a size far past the end of the file.
        const QByteArray empty = withValue(withValue(tiny, 70, 2, 0), 72, 2, 0);
        QTest::newRow("empty song whose header ends past the file") << withValue(empty, 60, 4, 0x600114);
    }

    void headersThatCannotBeTrueAreRefused()
    {
        QFETCH(QByteArray, content);
        // Every row is longer than the 336-byte prefix that was refused as a bare song header, so
        // the refusal must come from the patched values.
        QVERIFY(content.size() > 336);
        // The same content is checked at three levels: the layout check on a byte view, the
        // decoder on a copy, and the library loading it from a file.
        QVERIFY(!isCompleteXm(asBytes(content)));
        QVERIFY(!SongDecoder::openBytes(asVector(content)));
        const QString path = dir_.filePath("k-moor.XM");
        QVERIFY(writeBytes(path, content));
        QCOMPARE(library_.FMUSIC_LoadSong(path.toStdString()), SongHandle{0});
    }

    // FastTracker 2 keeps at most 256 orders; a longer list, in an XM of any
    // version, is damage that the player would walk for seconds on opening.
    void orderListsOverTheLimitAreRefused_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("orders");
        QTest::addColumn<bool>("opens");
        QTest::newRow("1.04, 256 orders") << 0x0104 << 256 << true;
        QTest::newRow("1.04, 257 orders") << 0x0104 << 257 << false;
        QTest::newRow("1.04, 65,535 orders") << 0x0104 << 0xFFFF << false;
        QTest::newRow("version 0xFE0E, 65,369 orders") << 0xFE0E << 65369 << false;
    }

    void orderListsOverTheLimitAreRefused()
    {
        QFETCH(int, version);
        QFETCH(int, orders);
        QFETCH(bool, opens);
        // The version and the order count are patched as 2-byte values; the rows check 256 as the
        // last count allowed and 257 as the first refused.
        const QByteArray module = withValue(withValue(tinyXmModule(), 58, 2, version), 64, 2, orders);
        QCOMPARE(hasXmOrderListInLimit(asBytes(module)), opens);
        QCOMPARE(SongDecoder::openBytes(asVector(module)) != nullptr, opens);
    }

    void missingFilesAndFoldersAreRefused()
    {
        QCOMPARE(library_.FMUSIC_LoadSong(dir_.filePath("absent.XM").toStdString()), SongHandle{0});
        // A folder path is refused with handle 0, just like a file that does not exist.
        QCOMPARE(library_.FMUSIC_LoadSong(dir_.path().toStdString()), SongHandle{0});
    }

    void aRefusedLoadCannotBePlayed()
    {
        const QString path = dir_.filePath("garbage.XM");
        QVERIFY(writeBytes(path, randomBytes(512, 11)));
        // Playing the handle of a refused load returns false instead of playing anything.
        QVERIFY(!library_.FMUSIC_PlaySong(library_.FMUSIC_LoadSong(path.toStdString())));
    }

    void thePackModuleIsCompleteAndLoads()
    {
        const QByteArray pack = packModule();
        QVERIFY2(!pack.isEmpty(), "pack/k-moor.XM is missing or empty");
        // The size the module's headers declare must equal its real size, so the pack file is
        // neither cut short nor padded.
        QCOMPARE(declaredXmSize(asBytes(pack)), std::optional<std::size_t>(pack.size()));
        const QString path = dir_.filePath("k-moor.XM");
        QVERIFY(writeBytes(path, pack));
        QVERIFY(library_.FMUSIC_LoadSong(path.toStdString()) != 0);
    }

    // Bytes past the declared end (tracker extensions) do not make a file incomplete.
    void trailingBytesAreAccepted()
    {
        const QByteArray padded = tinyXmModule() + QByteArray(100, 'x');
        // The declared size ignores the 100 trailing bytes and stays the tiny module's own size.
        QCOMPARE(declaredXmSize(asBytes(padded)), std::optional<std::size_t>(tinyXmModule().size()));
        QVERIFY(isCompleteXm(asBytes(padded)));
    }

private:
    // Constructed before library_, so it is destroyed after it, because members are destroyed in
    // reverse order.
    QTemporaryDir dir_;
    // Shared by every test: it is started in initTestCase and closed in cleanupTestCase.
    SoundLibrary library_;
};

QTEST_GUILESS_MAIN(TestCorruptSongs)
#include "tst_corruptsongs.moc"
