#pragma once

#include <optional>
#include <string>
#include <vector>

// Lists the names of the files (not folders) in a folder, sorted by name,
// the same order every time. Names and paths are raw bytes, so names that
// are not valid UTF-8 survive the round trip. nullopt: the folder does not
// exist or cannot be listed.
// The file system itself: tests list folders they lay out of their own.
class FolderLister {
public:
    std::optional<std::vector<std::string>> files(const std::string& folder) const;
};
