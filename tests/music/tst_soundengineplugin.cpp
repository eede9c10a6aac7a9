// The program's sound engine: made on first need, from the plugin beside the
// program; a missing plugin leaves the program without music, never broken.
#include "doubles/fakesoundbackend.h"
#include "music/deferredsoundbackend.h"
#include "music/soundengineplugin.h"
#include "music/soundlibrary.h"

#include <QtTest>

#include <memory>

class TestSoundEnginePlugin : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qputenv("SDL_AUDIODRIVER", "dummy"); }

    // Calls that need no engine never make one; the first open makes it once.
    void madeOnceOnFirstNeed()
    {
        int made = 0;
        FakeSoundBackend* fake = nullptr;
        DeferredSoundBackend deferred([&] {
            ++made;
            auto engine = std::make_unique<FakeSoundBackend>();
            fake = engine.get();
            return engine;
        });
        deferred.stop();
        deferred.close();
        QVERIFY(!deferred.play());
        QVERIFY(!deferred.isPlaying());
        QCOMPARE(deferred.loadedSongCount(), 0);
        QCOMPARE(made, 0);

        QVERIFY(deferred.openDevice(44100));
        QVERIFY(deferred.load("song.XM"));
        QVERIFY(deferred.play());
        QCOMPARE(made, 1);
        QCOMPARE(fake->lastMixRate, 44100);
        QCOMPARE(fake->lastLoadedPath, std::string("song.XM"));
        QVERIFY(deferred.isPlaying());
        QCOMPARE(deferred.loadedSongCount(), 1);
        deferred.stop();
        QCOMPARE(fake->stopCalls, 1);
        deferred.close();
        QCOMPARE(fake->closeCalls, 1);
    }

    void loadingASongAlsoMakesIt()
    {
        int made = 0;
        DeferredSoundBackend deferred([&] {
            ++made;
            return std::make_unique<FakeSoundBackend>();
        });
        QVERIFY(deferred.load("song.XM"));
        QVERIFY(deferred.openDevice(22050));
        QCOMPARE(made, 1);
    }

    // An engine that cannot be made is asked for once; the library then
    // answers as without a sound device.
    void failingEngineIsNotRetried()
    {
        int made = 0;
        SoundLibrary library(std::make_unique<DeferredSoundBackend>([&] {
            ++made;
            return std::unique_ptr<SoundBackend>();
        }));
        QVERIFY(!library.FSOUND_Init(44100, 32, 0));
        QVERIFY(!library.FSOUND_Init(44100, 32, 0));
        const SongHandle song = library.FMUSIC_LoadSong(packFile("k-moor.XM"));
        QCOMPARE(song, SongHandle(0));
        QVERIFY(!library.FMUSIC_PlaySong(song));
        library.FSOUND_Close();
        QCOMPARE(made, 1);
    }

    void missingOrForeignPluginGivesNoEngine()
    {
        QVERIFY(!loadSoundEnginePlugin(packFile("no-such-engine.so")));
        QVERIFY(!loadSoundEnginePlugin(""));
        // A file that is no library at all.
        QVERIFY(!loadSoundEnginePlugin(packFile("k-moor.XM")));
    }

    // The plugin the build lays beside the program plays the pack's song.
    void builtPluginPlaysThePackSong()
    {
        auto engine = loadSoundEnginePlugin(packFile(ORVELLE_SOUND_ENGINE_FILE));
        QVERIFY(engine);
        SoundLibrary library(std::move(engine));
        QVERIFY(library.FSOUND_Init(44100, 32, 0));
        const SongHandle song = library.FMUSIC_LoadSong(packFile("k-moor.XM"));
        QVERIFY(song != 0);
        QVERIFY(library.FMUSIC_PlaySong(song));
        library.FSOUND_Close();
    }

private:
    static std::string packFile(const char* name)
    {
        return qEnvironmentVariable("ORVELLE_PACK_DIR").toStdString() + '/' + name;
    }
};

QTEST_GUILESS_MAIN(TestSoundEnginePlugin)
#include "tst_soundengineplugin.moc"
