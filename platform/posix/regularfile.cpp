#include "platform/regularfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

bool isRegular(const struct stat& info)
{
    return S_ISREG(info.st_mode);
}

// O_NONBLOCK keeps open() from waiting for a FIFO's writer; reads of the
// regular file that it turns out to be then block as usual.
int openWithoutWaiting(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return fd;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

std::optional<RegularFile> RegularFile::open(const std::string& path, Access access)
{
    // Looked at before opening, so that no device is ever opened (opening
    // some has side effects); checked again on the open file, in case the
    // path was replaced in between.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !isRegular(info))
        return std::nullopt;
    const int fd = openWithoutWaiting(path);
    if (fd < 0)
        return std::nullopt;
    RegularFile file(fd, 0);
    if (::fstat(fd, &info) != 0 || !isRegular(info) || info.st_size < 0)
        return std::nullopt;
    file.size_ = static_cast<std::uint64_t>(info.st_size);
    if (access == Access::sequential)
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    return file;
}

std::optional<std::size_t> RegularFile::readAt(std::uint64_t offset, char* buffer, std::size_t count) const
{
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got = ::pread(static_cast<int>(handle_), buffer + done, count - done,
                                    static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

void RegularFile::close() noexcept
{
    if (handle_ != noHandle)
        ::close(static_cast<int>(handle_));
    handle_ = noHandle;
}
