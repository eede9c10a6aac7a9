/*
 * Builds a QString with one QChar per byte, each mapped through cp437ToUnicode.
 */
#include "art/cp437string.h"

#include "art/cp437.h"

QString cp437ToString(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        text.append(QChar(cp437ToUnicode(static_cast<unsigned char>(byte))));
    }
    return text;
}
