// SoundLibrary's results and handle rules, over a fake engine.
#include "doubles/fakesoundengine.h"
#include "music/soundlibrary.h"

#include <QtTest>

#include <set>

namespace {

const std::string songPath = "k-moor.XM";

struct Rig {
    // The library takes ownership of the engine, and Rig keeps a plain pointer to it for
    // inspection. That pointer stays valid only while the library lives. Because engine is
    // declared before library, it is set before the library's constructor receives it.
    Rig() : engine(new FakeSoundEngine), library(std::unique_ptr<SoundEngine>(engine)) {}
    FakeSoundEngine* engine;
    SoundLibrary library;
};

} // namespace

class TestSoundLibrary : public QObject {
    Q_OBJECT

private slots:
    // Mix rates of 0, negative or 10,000,000 are rejected before the engine is asked: no open call
    // is made, even though the fake would succeed. A refusing device still costs exactly one open
    // call.
    void initReportsWhetherTheDeviceOpened_data()
    {
        QTest::addColumn<bool>("openSucceeds");
        QTest::addColumn<int>("mixRate");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<int>("expectedOpenCalls");
        QTest::newRow("device opens") << true << 44100 << true << 1;
        QTest::newRow("no device") << false << 44100 << false << 1;
        QTest::newRow("zero mix rate") << true << 0 << false << 0;
        QTest::newRow("negative mix rate") << true << -44100 << false << 0;
        QTest::newRow("absurd mix rate") << true << 10'000'000 << false << 0;
    }

    void initReportsWhetherTheDeviceOpened()
    {
        QFETCH(bool, openSucceeds);
        QFETCH(int, mixRate);
        QFETCH(bool, expected);
        QFETCH(int, expectedOpenCalls);
        Rig rig;
        rig.engine->openSucceeds = openSucceeds;
        QCOMPARE(rig.library.FSOUND_Init(mixRate, 32, 0), expected);
        QCOMPARE(rig.engine->openCalls, expectedOpenCalls);
    }

    // A second init while the device is open succeeds without reopening. The engine therefore
    // keeps the first rate, 22050, not 44100.
    void initPassesTheMixRateAndOpensOnce()
    {
        Rig rig;
        QVERIFY(rig.library.FSOUND_Init(22050, 32, 0));
        QVERIFY(rig.library.FSOUND_Init(44100, 32, 0));
        QCOMPARE(rig.engine->openCalls, 1);
        QCOMPARE(rig.engine->lastMixRate, 22050);
    }

    // The engine may have half opened its device when it threw: closing
    // still reaches it, releases the song and lets a later start succeed.
    void anEngineFailureAtInitLeavesTheLibraryClosable()
    {
        Rig rig;
        // The song is loaded before any init, so at close time there is a song to release even
        // though the device never opened.
        const SongHandle song = rig.library.FMUSIC_LoadSong(songPath);
        rig.engine->engineFails = true;
        // The engine's exception does not get through: the init fails.
        QVERIFY(!rig.library.FSOUND_Init(44100, 32, 0));
        rig.library.FSOUND_Close();
        QCOMPARE(rig.engine->closeCalls, 1);
        QCOMPARE(rig.engine->loadedSongCount(), 0);

        rig.engine->engineFails = false;
        QVERIFY(rig.library.FSOUND_Init(44100, 32, 0));
        // The handle from before the close is forgotten even though the same engine is reused;
        // only a fresh load plays.
        QVERIFY(!rig.library.FMUSIC_PlaySong(song));
        QVERIFY(rig.library.FMUSIC_PlaySong(rig.library.FMUSIC_LoadSong(songPath)));
    }

    void loadGivesAHandleOrZero()
    {
        Rig rig;
        QVERIFY(rig.library.FSOUND_Init(44100, 32, 0));
        const SongHandle song = rig.library.FMUSIC_LoadSong(songPath);
        QVERIFY(song != 0);
        QCOMPARE(rig.engine->lastLoadedPath, songPath);
        // Loading alone never starts playback.
        QVERIFY(!rig.engine->isPlaying());

        // With the fake refusing loads, both a missing path and an empty one yield the zero
        // handle.
        rig.engine->loadSucceeds = false;
        QCOMPARE(rig.library.FMUSIC_LoadSong("missing.XM"), SongHandle{0});
        QCOMPARE(rig.library.FMUSIC_LoadSong(""), SongHandle{0});
    }

    void playNeedsTheCurrentHandleAndAnOpenDevice()
    {
        Rig rig;
        // Loading works without an open device and yields a real handle, but playing it is refused
        // without the engine ever being asked.
        const SongHandle beforeInit = rig.library.FMUSIC_LoadSong(songPath);
        QVERIFY(beforeInit != 0);
        QVERIFY(!rig.library.FMUSIC_PlaySong(beforeInit));
        QCOMPARE(rig.engine->playCalls, 0);

        QVERIFY(rig.library.FSOUND_Init(44100, 32, 0));
        // Zero and an unknown handle are refused. The handle from before the init is still
        // current, so it plays once the device is open.
        QVERIFY(!rig.library.FMUSIC_PlaySong(0));
        QVERIFY(!rig.library.FMUSIC_PlaySong(beforeInit + 1000));
        QVERIFY(rig.library.FMUSIC_PlaySong(beforeInit));
        QVERIFY(rig.engine->isPlaying());
    }

    void playReportsTheEnginesRefusal()
    {
        Rig rig;
        QVERIFY(rig.library.FSOUND_Init(44100, 32, 0));
        rig.engine->playSucceeds = false;
        // The engine's own refusal to play is passed back as false.
        QVERIFY(!rig.library.FMUSIC_PlaySong(rig.library.FMUSIC_LoadSong(songPath)));
    }

    void stopSilencesOnlyTheCurrentSong()
    {
        Rig rig;
        QVERIFY(rig.library.FSOUND_Init(44100, 32, 0));
        const SongHandle song = rig.library.FMUSIC_LoadSong(songPath);
        QVERIFY(rig.library.FMUSIC_PlaySong(song));

        // Stopping with a handle that is not the current one is ignored entirely: the song keeps
        // playing and the engine sees no stop.
        rig.library.FMUSIC_StopSong(0);
        rig.library.FMUSIC_StopSong(song + 1);
        QVERIFY(rig.engine->isPlaying());
        QCOMPARE(rig.engine->stopCalls, 0);

        rig.library.FMUSIC_StopSong(song);
        QVERIFY(!rig.engine->isPlaying());
        // Stopping leaves the song loaded, which is why the same handle can play again.
        QCOMPARE(rig.engine->loadedSongCount(), 1);
        // A stopped song plays again from its handle.
        QVERIFY(rig.library.FMUSIC_PlaySong(song));
    }

    void loadingReleasesThePreviousSongAndItsHandle()
    {
        Rig rig;
        QVERIFY(rig.library.FSOUND_Init(44100, 32, 0));
        const SongHandle first = rig.library.FMUSIC_LoadSong(songPath);
        QVERIFY(rig.library.FMUSIC_PlaySong(first));

        // A new load replaces the held song, leaving one song loaded, and issues a handle
        // different from the first. The old handle is then dead for both play and stop.
        const SongHandle second = rig.library.FMUSIC_LoadSong(songPath);
        QVERIFY(second != 0 && second != first);
        QCOMPARE(rig.engine->loadedSongCount(), 1);
        QVERIFY(!rig.library.FMUSIC_PlaySong(first));
        rig.library.FMUSIC_StopSong(first);
        QCOMPARE(rig.engine->stopCalls, 0);

        // A failed load also releases the song before it.
        rig.engine->loadSucceeds = false;
        // The failed load still drops the held song first, leaving zero songs and no live handle.
        QCOMPARE(rig.library.FMUSIC_LoadSong("broken.XM"), SongHandle{0});
        QVERIFY(!rig.library.FMUSIC_PlaySong(second));
        QCOMPARE(rig.engine->loadedSongCount(), 0);
    }

    // The window's music switch: stop and forget the handle, then load and play again.
    void switchingOffAndOnHoldsOneSongWithFreshHandles()
    {
        Rig rig;
        QVERIFY(rig.library.FSOUND_Init(44100, 32, 0));
        std::set<SongHandle> handles;
        SongHandle song = rig.library.FMUSIC_LoadSong(songPath);
        // Over 1,000 stop-and-reload cycles, the set insert fails on any repeated handle, so every
        // handle played must be new. The engine must also never hold more than one song.
        for (int i = 0; i < 1000; ++i) {
            QVERIFY(rig.library.FMUSIC_PlaySong(song));
            QVERIFY(handles.insert(song).second);
            rig.library.FMUSIC_StopSong(song);
            song = rig.library.FMUSIC_LoadSong(songPath);
            QCOMPARE(rig.engine->loadedSongCount(), 1);
        }
        QVERIFY(!handles.count(0));
    }

    // Closing twice from any state leaves nothing held, forgets the song's
    // handle, and the library starts and plays again afterwards.
    void closeIsSafeInEveryState_data()
    {
        QTest::addColumn<bool>("init");
        QTest::addColumn<bool>("openSucceeds");
        QTest::addColumn<bool>("load");
        QTest::addColumn<bool>("play");
        QTest::newRow("never started") << false << true << false << false;
        QTest::newRow("song loaded, never started") << false << true << true << false;
        // The init is attempted but the device refuses, and a song is then loaded anyway.
        QTest::newRow("failed start, song loaded") << true << false << true << false;
        QTest::newRow("started, no song") << true << true << false << false;
        QTest::newRow("playing") << true << true << true << true;
    }

    void closeIsSafeInEveryState()
    {
        QFETCH(bool, init);
        QFETCH(bool, openSucceeds);
        QFETCH(bool, load);
        QFETCH(bool, play);
        Rig rig;
        rig.engine->openSucceeds = openSucceeds;
        if (init)
            QCOMPARE(rig.library.FSOUND_Init(44100, 32, 0), openSucceeds);
        // Rows that load nothing use the zero handle, which the final play must refuse in any
        // case.
        const SongHandle song = load ? rig.library.FMUSIC_LoadSong(songPath) : 0;
        if (play)
            QVERIFY(rig.library.FMUSIC_PlaySong(song));

        rig.library.FSOUND_Close();
        rig.library.FSOUND_Close();
        // Each close reaches the engine, even the second one and even when nothing was ever
        // opened.
        QCOMPARE(rig.engine->closeCalls, 2);
        QVERIFY(!rig.engine->isDeviceOpen());
        QVERIFY(!rig.engine->isPlaying());
        QCOMPARE(rig.engine->loadedSongCount(), 0);

        rig.engine->openSucceeds = true;
        QVERIFY(rig.library.FSOUND_Init(44100, 32, 0));
        QVERIFY(!rig.library.FMUSIC_PlaySong(song));
        QVERIFY(rig.library.FMUSIC_PlaySong(rig.library.FMUSIC_LoadSong(songPath)));
    }

    void closeReleasesEverythingAndInitWorksAgain()
    {
        Rig rig;
        QVERIFY(rig.library.FSOUND_Init(44100, 32, 0));
        const SongHandle song = rig.library.FMUSIC_LoadSong(songPath);
        QVERIFY(rig.library.FMUSIC_PlaySong(song));

        rig.library.FSOUND_Close();
        QVERIFY(!rig.engine->isPlaying());
        QVERIFY(!rig.engine->isDeviceOpen());
        QCOMPARE(rig.engine->loadedSongCount(), 0);
        QVERIFY(!rig.library.FMUSIC_PlaySong(song));

        QVERIFY(rig.library.FSOUND_Init(44100, 32, 0));
        // The second open call shows that close really shut the device, so init had to open it
        // again.
        QCOMPARE(rig.engine->openCalls, 2);
        QVERIFY(rig.library.FMUSIC_PlaySong(rig.library.FMUSIC_LoadSong(songPath)));
    }

    void destroyingTheLibraryClosesTheEngine()
    {
        // The fake dies with the library, so closing is counted outside it.
        struct CountingEngine : FakeSoundEngine {
            explicit CountingEngine(int* closes) : closes_(closes) {}
            void close() override
            {
                ++*closes_;
                FakeSoundEngine::close();
            }
            int* closes_;
        };
        int closes = 0;
        {
            SoundLibrary library(std::make_unique<CountingEngine>(&closes));
            QVERIFY(library.FSOUND_Init(44100, 32, 0));
        }
        // Leaving the scope destroys the library, which closes the engine exactly once.
        QCOMPARE(closes, 1);
    }

    // None of the five operations lets an engine's exception through: each
    // returns its failure value, and the library can still be closed.
    void engineExceptionsAreFailures()
    {
        struct ThrowingEngine : FakeSoundEngine {
            bool throws = false;
            // fail() returns false when not throwing, so each override falls through to the fake's
            // own behaviour. When throwing, the exception leaves before the fake is reached.
            bool openDevice(int mixRate) override { return fail() || FakeSoundEngine::openDevice(mixRate); }
            bool load(const std::string& path) override { return fail() || FakeSoundEngine::load(path); }
            bool play() override { return fail() || FakeSoundEngine::play(); }
            void stop() override
            {
                fail();
                FakeSoundEngine::stop();
            }
            void close() override
            {
                // Close is counted before the throw, so the count shows the library reached the
                // engine even though close then fails.
                ++closeCalls;
                fail();
            }
            bool fail() const
            {
                if (throws)
                    throw std::runtime_error("engine failure");
                return false;
            }
        };
        auto owned = std::make_unique<ThrowingEngine>();
        ThrowingEngine* engine = owned.get();
        SoundLibrary library(std::move(owned));
        // The load happens before throwing is turned on, so it yields a real handle to test play
        // and stop against.
        const SongHandle song = library.FMUSIC_LoadSong(songPath);
        QVERIFY(song != 0);
        QVERIFY(library.FSOUND_Init(44100, 32, 0));
        engine->throws = true;
        QVERIFY(!library.FMUSIC_PlaySong(song));
        library.FMUSIC_StopSong(song);
        // A load that throws returns the zero handle.
        QCOMPARE(library.FMUSIC_LoadSong(songPath), SongHandle{0});
        library.FSOUND_Close();
        QCOMPARE(engine->closeCalls, 1);
        // After the close, init fails because openDevice throws, rather than the exception
        // escaping.
        QVERIFY(!library.FSOUND_Init(44100, 32, 0));
        // Throwing is cleared before the library leaves scope, so the close made by its
        // destruction runs without an exception.
        engine->throws = false;
    }

    void refusesToRunWithoutAnEngine()
    {
        // A library without an engine cannot be constructed: the null pointer is rejected at once
        // with std::invalid_argument.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, SoundLibrary(nullptr));
    }
};

QTEST_GUILESS_MAIN(TestSoundLibrary)
#include "tst_soundlibrary.moc"
