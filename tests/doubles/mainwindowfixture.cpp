/*
 * Builds a main window over FakePlatform seams and a FakeSoundEngine, reading its pack from a
 * QTemporaryDir that tests fill through writeFile, makeFolder and removeFile. The constructor sets
 * the fake display's scale and gives the engine to a SoundLibrary while keeping a plain pointer,
 * so a test can set the engine's answers before create() or load(). create() builds FrmMain with a
 * host whose two callbacks count splash closings and program endings in this fixture; load() also
 * runs Form_Load.
 */
#include "doubles/mainwindowfixture.h"

#include <QDir>
#include <QFile>

#include <filesystem>
#include <fstream>

MainWindowFixture::MainWindowFixture(TwipsPerPixel twipsPerPixel)
{
    fakes.display.value = twipsPerPixel;
    auto engine = std::make_unique<FakeSoundEngine>();
    // Taken before the move, since engine is empty afterwards.
    sound = engine.get();
    soundLibrary = std::make_unique<SoundLibrary>(std::move(engine));
}

MainWindowFixture::~MainWindowFixture() = default;

FrmMain& MainWindowFixture::create()
{
    FrmMainHost host{packFolder(), [this] { ++splashDestroyed; }, [this] { ++programEnded; }};
    // A second create() replaces and destroys the earlier window.
    frmMain_ = std::make_unique<FrmMain>(fakes.platform(), *soundLibrary, std::move(host));
    return *frmMain_;
}

FrmMain& MainWindowFixture::load()
{
    create().Form_Load();
    return *frmMain_;
}

std::string MainWindowFixture::packFolder() const
{
    // encodeName gives the folder in the local 8-bit file-name encoding; path() and writeFile
    // build on these raw bytes.
    return QFile::encodeName(packDir_.path()).toStdString();
}

std::string MainWindowFixture::path(const std::string& relative) const
{
    return packFolder() + '/' + relative;
}

void MainWindowFixture::writeFile(const std::string& relative, const QByteArray& bytes) const
{
    // Raw byte paths, so names that are not valid UTF-8 can be made.
    const std::filesystem::path file(path(relative));
    // Missing parent folders are made first, so a name such as "kettro/a.asc" works in an empty
    // pack.
    std::filesystem::create_directories(file.parent_path());
    // Binary mode writes bytes such as "pack\r\ninfo" exactly; the temporary stream closes at the
    // end of the statement.
    std::ofstream(file, std::ios::binary).write(bytes.constData(), bytes.size());
}

void MainWindowFixture::makeFolder(const std::string& relative) const
{
    QDir().mkpath(QFile::decodeName(QByteArray::fromStdString(path(relative))));
}

void MainWindowFixture::removeFile(const std::string& relative) const
{
    // decodeName reverses the encoding packFolder() used.
    QFile::remove(QFile::decodeName(QByteArray::fromStdString(path(relative))));
}
