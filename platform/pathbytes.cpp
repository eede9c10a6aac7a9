/*
 * Converts paths between Qt strings, filesystem paths and the viewer's byte strings: as UTF-8 both
 * ways on Windows, elsewhere through the toolkit's file-name encoding and the path's native bytes.
 */
#include "platform/pathbytes.h"

#include <QFile>

#ifdef _WIN32

std::string pathBytes(const QString& path)
{
    return path.toStdString();
}

std::string pathBytes(const std::filesystem::path& path)
{
    const std::u8string utf8 = path.u8string();
    // Copies the char8_t code units into plain chars byte for byte.
    return {utf8.begin(), utf8.end()};
}

QString pathText(const std::string& bytes)
{
    return QString::fromStdString(bytes);
}

std::filesystem::path fileSystemPath(const std::string& bytes)
{
    return std::filesystem::path(std::u8string(bytes.begin(), bytes.end()));
}

#else

std::string pathBytes(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

std::string pathBytes(const std::filesystem::path& path)
{
    // On POSIX the native string already holds the file system's bytes.
    return path.native();
}

QString pathText(const std::string& bytes)
{
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

std::filesystem::path fileSystemPath(const std::string& bytes)
{
    return std::filesystem::path(bytes);
}

#endif
