#pragma once

#include <QByteArray>
#include <QString>

// A tiny, valid two-channel XM module built in memory: one pattern whose
// first row starts two notes on a looped square-wave sample, so it sounds
// from its first row and keeps sounding until stopped.
QByteArray tinyXmModule();

// The same module with eight channels playing one note in phase at full
// volume: its mix passes full scale.
QByteArray loudXmModule();

// The song header (first 336 bytes) of a real module with 0 patterns and
// 65,535 instruments, then one 64-byte instrument header of size 0 that
// announces 65,535 samples with headers of size 0: a layout check that
// trusts these counts takes billions of steps.
QByteArray stallingXmModule(const QByteArray& realModule);

// Writes bytes to path, replacing any file there; false when it cannot.
bool writeBytes(const QString& path, const QByteArray& bytes);
