/*
 * Builds paths that name something other than a regular file: a FIFO, symbolic links to it, to
 * /dev/zero and to the folder, plus /dev/zero and the folder themselves, six labelled entries. Any
 * step that fails gives an empty list, so callers can skip.
 */
#include "doubles/nonregularfiles.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>
#include <utility>

std::vector<NonRegularFile> makeNonRegularFiles(const std::string& folder)
{
    namespace fs = std::filesystem;
    const std::string fifo = folder + "/fifo";
    // Fails if the name already exists, for example when called twice on one folder.
    if (::mkfifo(fifo.c_str(), 0600) != 0)
        return {};
    for (const auto& [target, link] : {std::pair<std::string, std::string>{fifo, folder + "/link-to-fifo"},
                                       {"/dev/zero", folder + "/link-to-zero"},
                                       {folder, folder + "/link-to-folder"}}) {
        std::error_code error;
        // The error_code overload reports failure instead of throwing.
        fs::create_symlink(target, link, error);
        if (error)
            return {};
    }
    return {{"FIFO", fifo},
            {"symbolic link to a FIFO", folder + "/link-to-fifo"},
            {"/dev/zero", "/dev/zero"},
            {"symbolic link to /dev/zero", folder + "/link-to-zero"},
            {"folder", folder},
            {"symbolic link to a folder", folder + "/link-to-folder"}};
}
