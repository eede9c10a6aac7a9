// The Qt-free core of the viewer, built for Windows and run there (or under
// wine): art text loading through the Win32 file reader, the SAUCE cut, the
// line rule, the memory available and the limit on art files, and the XM
// layout check. No Qt, so a tiny harness: one line
// "ok ..." or "FAIL ..." per check, and exit code 1 when a check failed. The
// Windows build makes it; CTest runs it under wine.
// Usage: tst_windowscore.exe PATH_OF_K-MOOR.XM

#ifndef NOMINMAX
#define NOMINMAX // std::min and std::max, not the macros
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/arttext.h"
#include "art/linejoiner.h"
#include "art/sauce.h"
#include "fixtures/linerulecases.h"
#include "music/xmlayout.h"
#include "platform/regularfile.h"
#include "platform/systemmemory.h"

namespace {

namespace fs = std::filesystem;

int failures = 0;

void check(bool passed, const std::string& what)
{
    std::printf("%s %s\n", passed ? "ok  " : "FAIL", what.c_str());
    if (!passed)
        ++failures;
}

// A file written through the C++ library's wide-character path, so that the
// reader's own UTF-8 conversion is checked against another one.
void writeFile(const fs::path& path, std::string_view bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string utf8(const fs::path& path)
{
    const std::u8string name = path.u8string();
    return std::string(name.begin(), name.end());
}

// The line rule over the shared cases, through the Win32 reader and chunk by
// chunk.
void lineRule(const fs::path& folder)
{
    for (const LineRuleCase& c : lineRuleCases) {
        const fs::path path = folder / "rule.txt";
        writeFile(path, c.file);
        check(readArtText(utf8(path)) == std::optional<std::string>(c.text), std::string("line rule: ") + c.name);
        LineJoiner joiner(c.file.size());
        for (const char& byte : c.file)
            joiner.feed(std::string_view(&byte, 1));
        check(joiner.take() == c.text, std::string("line rule, byte by byte: ") + c.name);
    }
}

std::string sauceRecord(int commentLines)
{
    std::string record = "SAUCE00" + std::string(35 + 40, ' ') + "20240101";
    record.resize(128, '\0');
    record[104] = static_cast<char>(commentLines);
    return record;
}

void sauceCut(const fs::path& folder)
{
    const std::string art = "AB\r\nCD";
    const std::string comment = "COMNT" + std::string(64, 'c');
    const struct {
        const char* name;
        std::string file;
        std::string text;
    } cases[] = {
        {"no record", art, art},
        {"0x1A and record", art + '\x1A' + sauceRecord(0), art},
        {"record then CR LF", art + '\x1A' + sauceRecord(0) + "\r\n", art},
        {"comment block", art + '\x1A' + comment + sauceRecord(1), art},
        {"record not at the end", art + sauceRecord(0) + "more", art + sauceRecord(0) + "more"},
    };
    for (const auto& c : cases) {
        const fs::path path = folder / "sauce.ans";
        writeFile(path, c.file);
        check(readArtText(utf8(path)) == std::optional<std::string>(c.text), std::string("SAUCE cut: ") + c.name);
    }
    const std::string tail = std::string(100, 'x') + '\x1A' + sauceRecord(0);
    check(artPartLength(1'000'000, tail) == 1'000'000 - 129, "SAUCE cut: offsets count from the file's start");
}

std::optional<std::vector<std::byte>> readWhole(const std::string& path)
{
    const auto file = RegularFile::open(path);
    if (!file)
        return std::nullopt;
    std::vector<std::byte> bytes(static_cast<std::size_t>(file->size()));
    const auto got = file->readAt(0, reinterpret_cast<char*>(bytes.data()), bytes.size());
    if (!got || *got != bytes.size())
        return std::nullopt;
    return bytes;
}

void xmLayout(const std::string& modulePath)
{
    const auto module = readWhole(modulePath);
    check(module && module->size() > 336, "XM check: the pack's module is read through the Win32 reader");
    if (!module)
        return;
    check(isCompleteXm(*module) && declaredXmSize(*module) == module->size(), "XM check: the pack's module is complete");
    const std::span<const std::byte> cut(module->data(), module->size() - 1);
    check(!isCompleteXm(cut), "XM check: the module without its last byte is refused");
    const std::span<const std::byte> half(module->data(), module->size() / 2);
    check(!isCompleteXm(half), "XM check: half of the module is refused");
}

void fileReader(const fs::path& folder)
{
    const fs::path named = folder / fs::path(u8"caf\u00E9-\u00FC\u6F22\u5B57.nfo");
    writeFile(named, "ok\r\n");
    check(readArtText(utf8(named)) == std::optional<std::string>("ok"), "reader: a file with a non-ASCII UTF-8 name");
    check(RegularFile::open(utf8(named)).has_value(), "reader: the non-ASCII name is a readable regular file");
    check(!RegularFile::open(utf8(folder) + "/caf\xE9.nfo").has_value(), "reader: a name that is not UTF-8 is refused");

    const fs::path digits = folder / "digits.txt";
    writeFile(digits, "0123456789");
    const auto file = RegularFile::open(utf8(digits), RegularFile::Access::sequential);
    char buffer[16] = {};
    check(file && file->size() == 10, "reader: the size of a file");
    check(file && file->readAt(3, buffer, 4) == std::optional<std::size_t>(4) && std::string(buffer, 4) == "3456",
          "reader: reading at an offset");
    check(file && file->readAt(7, buffer, 16) == std::optional<std::size_t>(3), "reader: a short read at the end");
    check(file && file->readAt(50, buffer, 16) == std::optional<std::size_t>(0), "reader: reading past the end");

    check(!RegularFile::open(utf8(folder)).has_value() && !readArtText(utf8(folder)), "reader: a folder is refused");
    check(!RegularFile::open(utf8(folder / "missing.nfo")).has_value() && !readArtText(utf8(folder / "missing.nfo")),
          "reader: a missing file is refused");
    check(!RegularFile::open("").has_value() && !readArtText(""), "reader: an empty path is refused");
}

// A path longer than MAX_PATH, written with forward slashes as the program
// joins its paths: made through the extended form, read through the plain one.
void longPath(const fs::path& folder)
{
    const std::wstring part(90, L'a');
    std::wstring extended = L"\\\\?\\" + fs::absolute(folder).wstring();
    std::string plain = utf8(fs::absolute(folder));
    for (int level = 0; level < 3; ++level) {
        extended += L"\\" + part + std::to_wstring(level);
        plain += "/" + std::string(90, 'a') + std::to_string(level);
        ::CreateDirectoryW(extended.c_str(), nullptr);
    }
    extended += L"\\long.nfo";
    plain += "/long.nfo";
    const HANDLE file = ::CreateFileW(extended.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    check(file != INVALID_HANDLE_VALUE && ::WriteFile(file, "deep\r\n", 6, &written, nullptr) && written == 6,
          "a file at a path of " + std::to_string(plain.size()) + " characters is made");
    ::CloseHandle(file);
    check(readArtText(plain) == std::optional<std::string>("deep"), "reader: a path longer than MAX_PATH");
}

// Windows' files that are not regular: the NUL device and a named pipe whose
// server never writes (reading it would wait for ever).
void nonRegularFiles()
{
    check(!RegularFile::open("NUL").has_value() && !readArtText("NUL"), "reader: the NUL device is refused");
    check(!RegularFile::open("CONIN$").has_value(), "reader: the console is refused");
    const std::wstring pipeName = L"\\\\.\\pipe\\orvelle-check-" + std::to_wstring(::GetCurrentProcessId());
    const HANDLE server = ::CreateNamedPipeW(pipeName.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT,
                                             PIPE_UNLIMITED_INSTANCES, 4096, 4096, 0, nullptr);
    check(server != INVALID_HANDLE_VALUE, "a named pipe is made");
    if (server == INVALID_HANDLE_VALUE)
        return;
    const std::string pipe = "\\\\.\\pipe\\orvelle-check-" + std::to_string(::GetCurrentProcessId());
    check(!RegularFile::open(pipe).has_value(), "reader: a named pipe is refused");
    check(!readArtText(pipe), "reader: art text from a named pipe is refused at once");
    ::CloseHandle(server);
}

} // namespace

// The memory Windows reports available, and the limit on art files with the
// memory given.
void memoryLimit(const fs::path& folder)
{
    const std::optional<std::uint64_t> available = availableMemory();
    check(available && *available > 0, "memory: Windows reports the memory available");
    const fs::path path = folder / "limit.asc";
    writeFile(path, std::string(1000, 'x'));
    const std::uint64_t need = artTextMemoryNeed(1000);
    check(artFileTooLarge(utf8(path), need - 1).has_value() && !artFileTooLarge(utf8(path), need),
          "memory: an art file fits exactly up to its need");
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tst_windowscore PATH_OF_K-MOOR.XM\n");
        return 2;
    }
    const fs::path folder = fs::temp_directory_path() / ("orvelle-check-" + std::to_string(::GetCurrentProcessId()));
    fs::create_directories(folder);
    lineRule(folder);
    sauceCut(folder);
    xmLayout(argv[1]);
    fileReader(folder);
    longPath(folder);
    nonRegularFiles();
    memoryLimit(folder);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    std::printf("%d failed\n", failures);
    return failures == 0 ? 0 : 1;
}
