/*
 * Windows versions of the two steps writeWholeFile needs: flushing the written part file to disk,
 * then moving it over the target.
 */
#include "platform/filereplace.h"

#include <QDir>
#include <QFile>

#include <io.h>
#include <windows.h>

bool syncToDisk(QFile& file)
{
    // The toolkit's C library descriptor of the file, over its Windows handle.
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(file.handle()));
    return handle != INVALID_HANDLE_VALUE && ::FlushFileBuffers(handle);
}

std::optional<QString> replaceFile(const QString& from, const QString& to)
{
    const std::wstring source = QDir::toNativeSeparators(from).toStdWString();
    const std::wstring target = QDir::toNativeSeparators(to).toStdWString();
    // MOVEFILE_REPLACE_EXISTING lets the move overwrite an existing target; MOVEFILE_WRITE_THROUGH
    // returns only once the move is on disk.
    if (::MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return std::nullopt;
    return qt_error_string(static_cast<int>(::GetLastError()));
}
