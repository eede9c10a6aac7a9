#pragma once

#include <QByteArrayView>
#include <QString>

// The bytes as Unicode text, one code page 437 character per byte (for
// tooltips and tests).
QString cp437ToString(QByteArrayView bytes);
