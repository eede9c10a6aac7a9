#pragma once

#include <QString>

#include <filesystem>
#include <string>

// Paths travel through the viewer as byte strings: the file system's own
// bytes on POSIX systems, so names that are not valid UTF-8 survive, and
// UTF-8 on Windows, whose file names are Unicode.
std::string pathBytes(const QString& path);
std::string pathBytes(const std::filesystem::path& path);
QString pathText(const std::string& bytes);
std::filesystem::path fileSystemPath(const std::string& bytes);
