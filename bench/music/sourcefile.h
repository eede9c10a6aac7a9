#pragma once

#include <cstdlib>
#include <string>

// A file of the source tree by its path from the root: under
// ORVELLE_SOURCE_DIR when that is set, else under the source folder the build
// was configured from (ORVELLE_SOURCE_ROOT).
inline std::string sourceFile(const std::string& relative)
{
    const char* sourceDir = std::getenv("ORVELLE_SOURCE_DIR");
    return std::string(sourceDir ? sourceDir : ORVELLE_SOURCE_ROOT) + "/" + relative;
}
