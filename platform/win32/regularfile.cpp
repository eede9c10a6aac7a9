#include "platform/regularfile.h"

#ifndef NOMINMAX
#define NOMINMAX // std::min and std::max, not the macros
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <limits>

namespace {

// A path of MAX_PATH characters or more opens only in its extended form
// ("\\?\C:\..." or "\\?\UNC\server\..."), which Windows takes as it
// stands: the full path, with backslashes and without "." or "..".
std::wstring longPathForm(const std::wstring& path)
{
    if (path.size() < MAX_PATH || path.rfind(L"\\\\?\\", 0) == 0 || path.rfind(L"\\\\.\\", 0) == 0)
        return path;
    const DWORD size = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0)
        return path;
    std::wstring full(size, L'\0');
    const DWORD written = ::GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
    if (written == 0 || written >= size)
        return path;
    full.resize(written);
    if (full.rfind(L"\\\\", 0) == 0)
        return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

// The path as Windows wants it; nothing when the bytes are not UTF-8.
std::optional<std::wstring> widePath(const std::string& path)
{
    if (path.empty() || path.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return std::nullopt;
    const int size = static_cast<int>(path.size());
    const int wideSize = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, nullptr, 0);
    if (wideSize <= 0)
        return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(wideSize), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, wide.data(), wideSize);
    return longPathForm(wide);
}

// A file on a disk: pipes and character devices (NUL, CON, COM1) are of
// other types, and a folder opens only with backup semantics, never here.
bool isRegular(HANDLE handle)
{
    BY_HANDLE_FILE_INFORMATION info{};
    return ::GetFileType(handle) == FILE_TYPE_DISK && ::GetFileInformationByHandle(handle, &info)
        && !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

HANDLE nativeHandle(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

} // namespace

std::optional<RegularFile> RegularFile::open(const std::string& path, Access access)
{
    const auto wide = widePath(path);
    if (!wide)
        return std::nullopt;
    const DWORD flags = FILE_ATTRIBUTE_NORMAL | (access == Access::sequential ? FILE_FLAG_SEQUENTIAL_SCAN : 0);
    const HANDLE handle = ::CreateFileW(wide->c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, flags, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    RegularFile file(reinterpret_cast<std::intptr_t>(handle), 0);
    LARGE_INTEGER size{};
    if (!isRegular(handle) || !::GetFileSizeEx(handle, &size) || size.QuadPart < 0)
        return std::nullopt;
    file.size_ = static_cast<std::uint64_t>(size.QuadPart);
    return file;
}

std::optional<std::size_t> RegularFile::readAt(std::uint64_t offset, char* buffer, std::size_t count) const
{
    constexpr std::size_t largestRead = 1u << 30; // ReadFile counts in 32 bits
    std::size_t done = 0;
    while (done < count) {
        const std::uint64_t at = offset + done;
        OVERLAPPED position{};
        position.Offset = static_cast<DWORD>(at);
        position.OffsetHigh = static_cast<DWORD>(at >> 32);
        const auto want = static_cast<DWORD>(std::min(count - done, largestRead));
        DWORD got = 0;
        if (!::ReadFile(nativeHandle(handle_), buffer + done, want, &got, &position)) {
            if (::GetLastError() == ERROR_HANDLE_EOF)
                break;
            return std::nullopt;
        }
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

void RegularFile::close() noexcept
{
    if (handle_ != noHandle)
        ::CloseHandle(nativeHandle(handle_));
    handle_ = noHandle;
}
