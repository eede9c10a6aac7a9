// The real engine playing into SDL's disk driver, which writes the mixed
// float stereo stream to a file in real time; the test reads it back.
#include "music/openmptsdlengine.h"
#include "music/softlimit.h"
#include "music/songdecoder.h"
#include "music/soundlibrary.h"
#include "music/xmfixture.h"

#include <QtTest>

#include <chrono>
#include <cmath>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr qint64 bytesPerFrame = 2 * sizeof(float);
constexpr int mixRate = 44100;

// Frames that may still hold what was playing before a change, when the file
// is measured right after it: the buffer the audio thread was filling, and
// what the file writer may be holding back.
constexpr qint64 framesInFlight = 2 * OpenMptSdlEngine::bufferFrames;

// The driver writes in real time; a slow (sanitizer) build may lag far behind,
// but a driver that stops writing fails the wait instead of hanging the test.
constexpr int writeDeadlineMs = 20'000;

constexpr qint64 framesIn(std::chrono::milliseconds duration)
{
    return duration.count() * mixRate / 1000;
}

// Resident memory of this process, in bytes.
qint64 residentBytes()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * 4096 : -1;
}

bool builtWithAddressSanitizer()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#else
    return false;
#endif
}

} // namespace

class TestSoundOutput : public QObject {
    Q_OBJECT

public:
    TestSoundOutput()
        : engine_(new OpenMptSdlEngine), library_(std::unique_ptr<SoundEngine>(engine_)) {}

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        outputPath_ = dir_.filePath("output.raw");
        songPath_ = dir_.filePath("tiny.XM").toStdString();
        QVERIFY(writeBytes(QString::fromStdString(songPath_), tinyXmModule()));
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", outputPath_.toLocal8Bit());
        QVERIFY(library_.FSOUND_Init(mixRate, 32, 0));
    }

    void cleanupTestCase() { library_.FSOUND_Close(); }

    void playStopAndPlayAgain()
    {
        SongHandle song = library_.FMUSIC_LoadSong(songPath_);
        QVERIFY(song != 0);
        QVERIFY(!engine_->isPlaying());
        QVERIFY(library_.FMUSIC_PlaySong(song));
        QVERIFY(peakOfNextFrames(400ms) > 0.05f);

        library_.FMUSIC_StopSong(song);
        QVERIFY(!engine_->isPlaying());
        QCOMPARE(peakOfNextFrames(300ms), 0.0f);

        song = library_.FMUSIC_LoadSong(songPath_);
        QVERIFY(library_.FMUSIC_PlaySong(song));
        QVERIFY(peakOfNextFrames(400ms) > 0.05f);
        library_.FMUSIC_StopSong(song);
    }

    void loadingWithoutPlayingStaysSilent()
    {
        QVERIFY(library_.FMUSIC_LoadSong(songPath_) != 0);
        QCOMPARE(peakOfNextFrames(300ms), 0.0f);
    }

    void thePackModulePlays()
    {
        const QString pack = qEnvironmentVariable("ORVELLE_SOURCE_DIR") + "/pack/k-moor.XM";
        QVERIFY2(QFile::exists(pack), "pack/k-moor.XM is missing");
        const SongHandle song = library_.FMUSIC_LoadSong(pack.toStdString());
        QVERIFY(library_.FMUSIC_PlaySong(song));
        QVERIFY(peakOfNextFrames(900ms) > 0.01f);
        library_.FMUSIC_StopSong(song);
    }

    // A module whose mix passes full scale reaches the device within it.
    void aLoudModuleStaysWithinFullScale()
    {
        const QByteArray loud = loudXmModule();
        const auto* begin = reinterpret_cast<const std::byte*>(loud.constData());
        const auto decoder = SongDecoder::openBytes(std::vector<std::byte>(begin, begin + loud.size()));
        QVERIFY(decoder);
        std::vector<float> mixed(2 * framesIn(400ms));
        decoder->render(mixRate, mixed.data(), mixed.size() / 2);
        float mixedPeak = 0.0f;
        for (float sample : mixed)
            mixedPeak = std::max(mixedPeak, std::fabs(sample));
        QVERIFY2(mixedPeak > 1.0f, qPrintable(QString("the loud module peaks at only %1").arg(mixedPeak)));

        const QString path = dir_.filePath("loud.XM");
        QVERIFY(writeBytes(path, loud));
        const SongHandle song = library_.FMUSIC_LoadSong(path.toStdString());
        QVERIFY(library_.FMUSIC_PlaySong(song));
        const float playedPeak = peakOfNextFrames(400ms);
        library_.FMUSIC_StopSong(song);
        QVERIFY2(playedPeak > softLimitKnee && playedPeak <= 1.0f,
                 qPrintable(QString("played peak %1, mixed peak %2").arg(playedPeak).arg(mixedPeak)));
    }

    // The window's music switch, flipped 1,000 times while the device runs.
    void switchingOffAndOnHoldsOneSong()
    {
        SongHandle song = library_.FMUSIC_LoadSong(songPath_);
        qint64 settledMemory = 0;
        for (int i = 0; i < 1000; ++i) {
            QVERIFY(library_.FMUSIC_PlaySong(song));
            library_.FMUSIC_StopSong(song);
            song = library_.FMUSIC_LoadSong(songPath_);
            QVERIFY(song != 0);
            QCOMPARE(engine_->loadedSongCount(), 1);
            if (i == 99)
                settledMemory = residentBytes();
        }
        QVERIFY(library_.FMUSIC_PlaySong(song));
        QVERIFY(peakOfNextFrames(300ms) > 0.05f);
        // The sanitizer keeps freed memory in quarantine, so memory is only
        // compared in ordinary builds. A leaked module per cycle would add
        // tens of megabytes over the last 900 cycles.
        if (!builtWithAddressSanitizer())
            QVERIFY2(residentBytes() - settledMemory < 4 << 20,
                     qPrintable(QString("grew by %1 bytes").arg(residentBytes() - settledMemory)));
        library_.FMUSIC_StopSong(song);
    }

private:
    // The largest absolute sample value among the frames the driver writes
    // for a stretch of music after the change just made, skipping the frames
    // that may predate it. Waits for the driver to write them; -1 (failing
    // every check above) when it does not by the deadline.
    float peakOfNextFrames(std::chrono::milliseconds duration)
    {
        const qint64 changedAt = QFileInfo(outputPath_).size() / bytesPerFrame;
        const qint64 first = changedAt + framesInFlight;
        const qint64 end = first + framesIn(duration);
        QDeadlineTimer deadline(writeDeadlineMs);
        while (QFileInfo(outputPath_).size() / bytesPerFrame < end) {
            if (deadline.hasExpired())
                return -1.0f;
            std::this_thread::sleep_for(5ms);
        }
        QFile output(outputPath_);
        if (!output.open(QIODevice::ReadOnly) || !output.seek(first * bytesPerFrame))
            return -1.0f;
        const QByteArray written = output.read((end - first) * bytesPerFrame);
        const auto* samples = reinterpret_cast<const float*>(written.constData());
        float peak = 0.0f;
        for (qint64 i = 0; i < written.size() / qint64{sizeof(float)}; ++i)
            peak = std::max(peak, std::fabs(samples[i]));
        return peak;
    }

    QTemporaryDir dir_;
    QString outputPath_;
    std::string songPath_;
    OpenMptSdlEngine* engine_;
    SoundLibrary library_;
};

QTEST_GUILESS_MAIN(TestSoundOutput)
#include "tst_soundoutput.moc"
