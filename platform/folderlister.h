#pragma once

#include <optional>
#include <string>
#include <vector>

// The names of the files (not folders) in a folder, sorted by name, the same
// order every time. Names and paths are raw bytes, so names that are not
// valid UTF-8 survive the round trip. nullopt: the folder does not exist or
// cannot be listed.
std::optional<std::vector<std::string>> listFiles(const std::string& folder);
