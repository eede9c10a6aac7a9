// plain-read FILE: the floor for loading a file. Allocates a fresh buffer of
// the file's size and reads the whole file into it, nothing more.
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: plain-read FILE\n");
        return 2;
    }
    std::FILE* file = std::fopen(argv[1], "rb");
    if (!file || std::fseek(file, 0, SEEK_END) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    const long size = std::ftell(file);
    std::rewind(file);
    // Unbuffered: fread reads straight into the buffer.
    std::setvbuf(file, nullptr, _IONBF, 0);
    auto* buffer = static_cast<char*>(std::malloc(size > 0 ? static_cast<std::size_t>(size) : 1));
    if (size < 0 || !buffer)
        return 1;
    const std::size_t got = std::fread(buffer, 1, static_cast<std::size_t>(size), file);
    std::fclose(file);
    std::free(buffer);
    return got == static_cast<std::size_t>(size) ? 0 : 1;
}
