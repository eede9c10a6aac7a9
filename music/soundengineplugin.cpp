#include "music/soundengineplugin.h"

#include "music/soundbackend.h"

#include <QFile>
#include <QLibrary>

std::unique_ptr<SoundBackend> loadSoundEnginePlugin(const std::string& path)
{
    // Never unloaded: the engine's audio thread and its libraries' own
    // teardown must not lose their code before the program's end.
    QLibrary plugin(QFile::decodeName(QByteArray::fromStdString(path)));
    auto make = reinterpret_cast<SoundEngineMaker>(plugin.resolve(soundEngineEntry));
    if (!make)
        return nullptr;
    return std::unique_ptr<SoundBackend>(make());
}
