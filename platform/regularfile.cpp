#include "platform/regularfile.h"

#include <utility>

// The parts common to every system; open, readAt and close live in posix/
// and win32/.

RegularFile::RegularFile(RegularFile&& other) noexcept
    : handle_(std::exchange(other.handle_, noHandle)), size_(other.size_)
{
}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept
{
    if (this != &other) {
        close();
        handle_ = std::exchange(other.handle_, noHandle);
        size_ = other.size_;
    }
    return *this;
}

RegularFile::~RegularFile()
{
    close();
}
