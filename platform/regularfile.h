#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// Reading files by path, with no toolkit underneath: the one way the art and
// music loaders reach the disk. Paths are raw bytes (UTF-8 on Windows).
//
// Only regular files open (a symbolic link counts as what it points to). A
// folder, FIFO, socket or device is refused at once: opening a FIFO for
// reading would otherwise wait for a writer, and reading a device may never
// end.
class RegularFile {
public:
    // How the file will be read; the system reads ahead for a sequential pass.
    enum class Access { random, sequential };

    // The file at path, or nothing when it is missing, unreadable or not a
    // regular file. Never blocks on what the path names.
    static std::optional<RegularFile> open(const std::string& path, Access access = Access::random);

    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    // The file's size when it was opened.
    std::uint64_t size() const { return size_; }

    // Reads up to count bytes at offset into buffer and returns how many it
    // read: fewer than count only where the file ends. Nothing on a read error.
    std::optional<std::size_t> readAt(std::uint64_t offset, char* buffer, std::size_t count) const;

private:
    // A POSIX file descriptor or a Win32 HANDLE; -1 is "none" for both.
    using Handle = std::intptr_t;
    static constexpr Handle noHandle = -1;

    RegularFile(Handle handle, std::uint64_t size) : handle_(handle), size_(size) {}
    void close() noexcept;

    Handle handle_ = noHandle;
    std::uint64_t size_ = 0;
};
