// Without a usable audio driver the real engine reports failure and stays usable.
#include "music/openmptsdlengine.h"
#include "music/soundengine.h"
#include "music/soundlibrary.h"
#include "music/xmfixture.h"

#include <QtTest>

class TestNoSoundDevice : public QObject {
    Q_OBJECT

private slots:
    // A driver name SDL does not know, so FSOUND_Init fails in each test unless a test changes the
    // variable itself.
    void initTestCase() { qputenv("SDL_AUDIODRIVER", "orvelle-no-such-driver"); }

    void initFailsAndTheRestStaysSafe()
    {
        QTemporaryDir dir;
        const std::string songPath = dir.filePath("tiny.XM").toStdString();
        QVERIFY(writeBytes(QString::fromStdString(songPath), tinyXmModule()));

        SoundLibrary library(std::make_unique<OpenMptSdlEngine>());
        QVERIFY(!library.FSOUND_Init(44100, 32, 0));
        // Loading needs no device, but playing does.
        const SongHandle song = library.FMUSIC_LoadSong(songPath);
        QVERIFY(song != 0);
        QVERIFY(!library.FMUSIC_PlaySong(song));
        // Stopping and closing twice after a failed Init must not crash. Afterwards the song still
        // cannot be played.
        library.FMUSIC_StopSong(song);
        library.FSOUND_Close();
        library.FSOUND_Close();
        QVERIFY(!library.FMUSIC_PlaySong(song));
    }

    void initCanBeRetried()
    {
        SoundLibrary library(std::make_unique<OpenMptSdlEngine>());
        QVERIFY(!library.FSOUND_Init(44100, 32, 0));
        QVERIFY(!library.FSOUND_Init(44100, 32, 0));
        // Switching to the dummy driver shows that an Init can succeed after failing twice. The
        // failing driver is set again afterwards for the tests that follow.
        qputenv("SDL_AUDIODRIVER", "dummy");
        QVERIFY(library.FSOUND_Init(44100, 32, 0));
        qputenv("SDL_AUDIODRIVER", "orvelle-no-such-driver");
    }

    void closeWithoutInitIsSafe()
    {
        SoundLibrary library(std::make_unique<OpenMptSdlEngine>());
        // Two closes with no Init before them.
        library.FSOUND_Close();
        library.FSOUND_Close();
        // The library still works after it: it reports the missing device
        // and plays nothing.
        QVERIFY(!library.FSOUND_Init(44100, 32, 0));
        // Loading an empty path and playing the result must return false, not crash.
        QVERIFY(!library.FMUSIC_PlaySong(library.FMUSIC_LoadSong("")));
    }
};

QTEST_GUILESS_MAIN(TestNoSoundDevice)
#include "tst_nosounddevice.moc"
