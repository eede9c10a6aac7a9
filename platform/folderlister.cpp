/*
 * Lists a folder's regular files as raw-byte names, then sorts them.
 */
#include "platform/folderlister.h"

#include "platform/namesort.h"
#include "platform/pathbytes.h"

#include <filesystem>
#include <system_error>

std::optional<std::vector<std::string>> listFiles(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::directory_iterator it(fileSystemPath(folder), error);
    // Only a failure to open the folder yields nullopt.
    if (error)
        return std::nullopt;
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : it) {
        // Entries whose type cannot be read are skipped, not treated as errors.
        std::error_code typeError;
        if (entry.is_regular_file(typeError))
            names.push_back(pathBytes(entry.path().filename()));
    }
    sortNames(names);
    return names;
}
