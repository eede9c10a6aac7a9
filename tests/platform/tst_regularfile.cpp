// Reading files by path: regular files only, never waiting on anything else.

#include <QtTest>

#include <filesystem>
#include <fstream>
#include <string>

#include "doubles/nonregularfiles.h"
#include "platform/regularfile.h"

class TestRegularFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // Ten digits, so each byte's value is its offset, and reads can be checked by offset.
        std::ofstream(path("art.txt"), std::ios::binary) << "0123456789";
        // flush only creates the file, leaving it at zero bytes.
        std::ofstream(path("empty.txt"), std::ios::binary).flush();
        // The name holds the bytes 0xE9 and 0xFF, which are not UTF-8, so open must take path
        // bytes as given.
        std::ofstream(path("caf\xE9-\xFF.txt"), std::ios::binary) << "raw";
        // open follows the link to the regular file art.txt.
        std::filesystem::create_symlink(path("art.txt"), path("link.txt"));
    }

    void readsAtAnyOffset()
    {
        const auto file = RegularFile::open(path("art.txt"));
        QVERIFY(file);
        QCOMPARE(file->size(), std::uint64_t(10));
        char buffer[16] = {};
        QCOMPARE(file->readAt(3, buffer, 4), std::optional<std::size_t>(4));
        QCOMPARE(std::string(buffer, 4), std::string("3456"));
        QCOMPARE(file->readAt(7, buffer, 16), std::optional<std::size_t>(3)); // short: the file ends
        QCOMPARE(std::string(buffer, 3), std::string("789"));
        // Reading at the end or far past it gives an engaged optional holding 0, not an empty
        // optional.
        QCOMPARE(file->readAt(10, buffer, 16), std::optional<std::size_t>(0));
        QCOMPARE(file->readAt(1000, buffer, 16), std::optional<std::size_t>(0));
    }

    void movedFileStaysOpen()
    {
        auto first = RegularFile::open(path("art.txt"), RegularFile::Access::sequential);
        QVERIFY(first);
        // After the move, the emptied `first` is destroyed. The read that follows shows the
        // moved-from object did not close the file `second` now holds.
        RegularFile second = std::move(*first);
        first.reset();
        char byte = 0;
        QCOMPARE(second.readAt(9, &byte, 1), std::optional<std::size_t>(1));
        QCOMPARE(byte, '9');
    }

    void regularFilesAreReadable_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("file") << QByteArray("art.txt");
        QTest::newRow("empty file") << QByteArray("empty.txt");
        QTest::newRow("symbolic link to a file") << QByteArray("link.txt");
        QTest::newRow("name that is not UTF-8") << QByteArray("caf\xE9-\xFF.txt");
    }

    void regularFilesAreReadable()
    {
        QFETCH(QByteArray, name);
        QVERIFY(RegularFile::open(path(name.constData())).has_value());
    }

    void missingPathsAreNotReadable()
    {
        // An empty path, a missing file and a path below a file are each refused.
        QVERIFY(!RegularFile::open("").has_value());
        QVERIFY(!RegularFile::open(path("missing.txt")).has_value());
        QVERIFY(!RegularFile::open(path("art.txt/below")).has_value());
    }

    // A FIFO would make a plain open() wait for a writer for ever; the test
    // ends at once or hangs until its timeout.
    void nonRegularFilesAreRefusedAtOnce()
    {
        QVERIFY(std::filesystem::create_directory(path("special")));
        const auto files = makeNonRegularFiles(path("special"));
        // The loop checks nothing unless at least one non-regular file was made.
        QVERIFY(!files.empty());
        for (const NonRegularFile& file : files) {
            QVERIFY2(!RegularFile::open(file.path).has_value(), file.what.c_str());
            // The sequential access mode must refuse these files too.
            QVERIFY2(!RegularFile::open(file.path, RegularFile::Access::sequential), file.what.c_str());
        }
    }

private:
    // The name's bytes are appended unchanged after '/', so names that are not UTF-8 reach open as
    // they are.
    std::string path(const char* name) const { return dir_.path().toStdString() + "/" + name; }

    // One folder serves the whole test case: initTestCase fills it, and it is removed when the
    // test object is destroyed.
    QTemporaryDir dir_;
};

// These tests need no GUI application object.
QTEST_GUILESS_MAIN(TestRegularFile)
#include "tst_regularfile.moc"
