// art-text FILE: writes the text the art area would show for FILE to stdout.

#include "art/arttext.h"
#include "platform/systemmemory.h"

#include <cstdio>

int main(int argc, char** argv)
{
    // Exit codes: 2 for wrong usage, 1 when the file is refused or cannot be read or written, 0
    // otherwise.
    if (argc != 2) {
        std::fprintf(stderr, "usage: art-text FILE\n");
        return 2;
    }
    // The size check comes before readArtText, so a refused file is never read.
    if (const auto tooLarge = artFileTooLarge(argv[1], availableMemory())) {
        std::fprintf(stderr, "art-text: %s is too large to read: %s\n", argv[1], tooLarge->describe().c_str());
        return 1;
    }
    const auto text = readArtText(argv[1]);
    if (!text) {
        std::fprintf(stderr, "art-text: cannot read %s\n", argv[1]);
        return 1;
    }
    // A short write or a failed flush both count as failure, so a lost output never exits with 0.
    if (std::fwrite(text->data(), 1, text->size(), stdout) != text->size() || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "art-text: cannot write the output\n");
        return 1;
    }
    return 0;
}
