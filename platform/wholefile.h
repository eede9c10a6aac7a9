#pragma once

#include <QString>

#include <functional>
#include <optional>

class QIODevice;

// How content goes to disk: byte for byte, or as text whose "\n" line ends
// become the platform's own (CR LF on Windows, LF elsewhere).
enum class WriteAs { bytes, text };

// Writes the file at path whole or not at all: the content goes into a new
// file beside it, which takes the path's place only once it is complete.
// write puts the content into the device and says whether that worked.
// Returns why it failed, if it did; then no part of the content is left
// behind, and a file that was at the path is as it was.
std::optional<QString> writeWholeFile(const QString& path, WriteAs as, const std::function<bool(QIODevice&)>& write);
