/*
 * Flushes a file with fsync and renames one file over another, returning the system's error text
 * on failure.
 */
#include "platform/filereplace.h"

#include <QFile>

#include <cerrno>
#include <cstdio>

#include <unistd.h>

bool syncToDisk(QFile& file)
{
    return ::fsync(file.handle()) == 0;
}

std::optional<QString> replaceFile(const QString& from, const QString& to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return std::nullopt;
    return qt_error_string(errno);
}
