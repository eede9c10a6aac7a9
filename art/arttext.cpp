#include "art/arttext.h"

#include "art/linejoiner.h"
#include "art/sauce.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace {

// Closes the descriptor when it goes out of scope.
class FileHandle {
public:
    explicit FileHandle(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~FileHandle()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    int fd() const { return fd_; }

private:
    int fd_;
};

// Reads up to size bytes at offset; -1 on a read error. Fewer bytes means
// the file ended.
ssize_t readAt(int fd, char* buffer, std::size_t size, off_t offset)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd, buffer + done, size - done, offset + static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return -1;
        }
        if (got == 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    return static_cast<ssize_t>(done);
}

// The length of the file's art part, judged from its last bytes.
std::optional<std::uint64_t> artLength(int fd, std::uint64_t fileSize)
{
    const std::size_t tailSize = static_cast<std::size_t>(std::min<std::uint64_t>(fileSize, sauceMaxTail));
    std::vector<char> tail(tailSize);
    const ssize_t got = readAt(fd, tail.data(), tailSize, static_cast<off_t>(fileSize - tailSize));
    if (got < 0) {
        return std::nullopt;
    }
    tail.resize(static_cast<std::size_t>(got));
    return artPartLength(fileSize - tailSize + tail.size(), std::string_view(tail.data(), tail.size()));
}

// Streams the first length bytes through the line joiner.
std::optional<QByteArray> joinLines(int fd, std::uint64_t length)
{
    LineJoiner joiner(static_cast<qsizetype>(length));
    std::vector<char> chunk(static_cast<std::size_t>(std::min<std::uint64_t>(artTextChunkSize, length)));
    std::uint64_t offset = 0;
    while (offset < length) {
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), length - offset));
        const ssize_t got = readAt(fd, chunk.data(), want, static_cast<off_t>(offset));
        if (got < 0) {
            return std::nullopt;
        }
        joiner.feed(QByteArrayView(chunk.data(), got));
        if (static_cast<std::size_t>(got) < want) {
            break; // the file became shorter while being read
        }
        offset += want;
    }
    return joiner.take();
}

} // namespace

std::optional<QByteArray> readArtText(const std::string& path)
{
    const FileHandle file(path);
    struct stat info {};
    if (file.fd() < 0 || ::fstat(file.fd(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    ::posix_fadvise(file.fd(), 0, 0, POSIX_FADV_SEQUENTIAL);
    const auto length = artLength(file.fd(), static_cast<std::uint64_t>(info.st_size));
    if (!length) {
        return std::nullopt;
    }
    return joinLines(file.fd(), *length);
}
