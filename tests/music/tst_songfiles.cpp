// Opening a module by path: only regular files are read, so a FIFO or a
// device in place of the module never stalls the load.
#include "music/songdecoder.h"

#include "doubles/nonregularfiles.h"

#include <QtTest>

#include <filesystem>

class TestSongFiles : public QObject {
    Q_OBJECT

private slots:
    void thePackModuleOpensDirectlyAndThroughALink()
    {
        const std::string module = qEnvironmentVariable("ORVELLE_SOURCE_DIR").toStdString() + "/pack/k-moor.XM";
        QVERIFY(SongDecoder::openFile(module));
        const std::string link = dir_.path().toStdString() + "/link.XM";
        std::filesystem::create_symlink(module, link);
        QVERIFY(SongDecoder::openFile(link));
    }

    void nonRegularFilesAreRefusedAtOnce()
    {
        const auto files = makeNonRegularFiles(dir_.path().toStdString());
        QVERIFY(!files.empty());
        for (const NonRegularFile& file : files)
            QVERIFY2(!SongDecoder::openFile(file.path), file.what.c_str());
    }

private:
    QTemporaryDir dir_;
};

QTEST_GUILESS_MAIN(TestSongFiles)
#include "tst_songfiles.moc"
