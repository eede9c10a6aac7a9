#pragma once

#include <QByteArray>
#include <QString>

// A tiny, valid two-channel XM module built in memory: one pattern whose
// first row starts two notes on a looped square-wave sample, so it sounds
// from its first row and keeps sounding until stopped.
QByteArray tinyXmModule();

// Writes bytes to path, replacing any file there; false when it cannot.
bool writeBytes(const QString& path, const QByteArray& bytes);
