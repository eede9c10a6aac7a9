#pragma once

#include <QString>

#include <optional>

class QFile;

// The file system's steps for writing a file whole (wholefile.h), one
// implementation per system.

// Until the file's data is on the disk; false when it cannot be.
bool syncToDisk(QFile& file);

// Renames the file at from to to, replacing a file there in one step.
// Returns why it could not, if it could not.
std::optional<QString> replaceFile(const QString& from, const QString& to);
