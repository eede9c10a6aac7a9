#pragma once

#include <memory>
#include <string>

class SoundBackend;

// The program's sound engine (libopenmpt and SDL2) lives in a plugin beside
// the program, so that starting the program does not load the engine's
// libraries. The plugin exports one C function under this name that returns
// a new engine, owned by the caller.
constexpr const char* soundEngineEntry = "orvelleCreateSoundEngine";
using SoundEngineMaker = SoundBackend* (*)();

// The engine from the plugin at path (the file's full name); nullptr when the
// plugin is missing, cannot be loaded or lacks the entry. The plugin stays
// loaded until the program ends.
std::unique_ptr<SoundBackend> loadSoundEnginePlugin(const std::string& path);
