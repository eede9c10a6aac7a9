#pragma once

#include <string>
#include <vector>

// Paths that name something other than a regular file, for tests of code that
// must refuse them at once: reading any of them the ordinary way waits for a
// writer that never comes, never ends, or fails.
struct NonRegularFile {
    std::string what;
    std::string path;
};

// Makes, in folder: a FIFO nobody writes to, symbolic links to it, to
// /dev/zero and to a folder; lists those with /dev/zero and the folder itself.
// Empty when the FIFO cannot be made.
std::vector<NonRegularFile> makeNonRegularFiles(const std::string& folder);
