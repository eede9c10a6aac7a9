#pragma once

#include <QString>

#include <filesystem>
#include <string>

// Paths travel through the viewer as byte strings: the file system's own
// bytes on POSIX systems, so a listed name that is not valid UTF-8 still
// opens, and UTF-8 on Windows, whose file names are Unicode. pathText is for
// showing a name; it is not meant to round-trip.
std::string pathBytes(const QString& path);
std::string pathBytes(const std::filesystem::path& path);
QString pathText(const std::string& bytes);
std::filesystem::path fileSystemPath(const std::string& bytes);
