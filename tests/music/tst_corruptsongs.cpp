// Files that are not complete modules load as handle 0, through the real engine.
#include "music/defaultsoundbackend.h"
#include "music/soundbackend.h"
#include "music/soundlibrary.h"
#include "music/xmfixture.h"
#include "music/xmlayout.h"

#include <QtTest>

#include <random>

namespace {

QByteArray randomBytes(int count, unsigned seed)
{
    std::mt19937 generator(seed);
    QByteArray bytes(count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(generator() & 0xFF);
    return bytes;
}

QByteArray packModule()
{
    QFile file(qEnvironmentVariable("ORVELLE_SOURCE_DIR") + "/pack/k-moor.XM");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::span<const std::byte> asBytes(const QByteArray& bytes)
{
    return std::as_bytes(std::span(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace

class CorruptSongsTest : public QObject {
    Q_OBJECT

public:
    CorruptSongsTest() : library_(makeDefaultSoundBackend()) {}

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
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
        QCOMPARE(library_.FMUSIC_LoadSong(path.toStdString()), SongHandle{0});
    }

    void everyCutOfAModuleIsRefused()
    {
        const QByteArray tiny = tinyXmModule();
        const QString path = dir_.filePath("cut.XM");
        for (int length = 0; length < tiny.size(); ++length) {
            QVERIFY(writeBytes(path, tiny.left(length)));
            if (library_.FMUSIC_LoadSong(path.toStdString()) != 0)
                QFAIL(qPrintable(QString("a module cut to %1 bytes loaded").arg(length)));
        }
        QVERIFY(writeBytes(path, tiny));
        QVERIFY(library_.FMUSIC_LoadSong(path.toStdString()) != 0);
    }

    void missingFilesAndFoldersAreRefused()
    {
        QCOMPARE(library_.FMUSIC_LoadSong(dir_.filePath("absent.XM").toStdString()), SongHandle{0});
        QCOMPARE(library_.FMUSIC_LoadSong(dir_.path().toStdString()), SongHandle{0});
    }

    void aRefusedLoadCannotBePlayed()
    {
        const QString path = dir_.filePath("garbage.XM");
        QVERIFY(writeBytes(path, randomBytes(512, 11)));
        QVERIFY(!library_.FMUSIC_PlaySong(library_.FMUSIC_LoadSong(path.toStdString())));
    }

    void thePackModuleIsCompleteAndLoads()
    {
        const QByteArray pack = packModule();
        QVERIFY2(!pack.isEmpty(), "pack/k-moor.XM is missing or empty");
        QCOMPARE(declaredXmSize(asBytes(pack)), std::optional<std::size_t>(pack.size()));
        const QString path = dir_.filePath("k-moor.XM");
        QVERIFY(writeBytes(path, pack));
        QVERIFY(library_.FMUSIC_LoadSong(path.toStdString()) != 0);
    }

    // Bytes past the declared end (tracker extensions) do not make a file incomplete.
    void trailingBytesAreAccepted()
    {
        const QByteArray padded = tinyXmModule() + QByteArray(100, 'x');
        QCOMPARE(declaredXmSize(asBytes(padded)), std::optional<std::size_t>(tinyXmModule().size()));
        QVERIFY(isCompleteXm(asBytes(padded)));
    }

private:
    QTemporaryDir dir_;
    SoundLibrary library_;
};

QTEST_GUILESS_MAIN(CorruptSongsTest)
#include "tst_corruptsongs.moc"
