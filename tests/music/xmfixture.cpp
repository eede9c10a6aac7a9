#include "music/xmfixture.h"

#include <QFile>

#include <cstdint>

namespace {

void putU8(QByteArray& out, unsigned value) { out.append(static_cast<char>(value & 0xFF)); }

void putU16(QByteArray& out, unsigned value)
{
    putU8(out, value);
    putU8(out, value >> 8);
}

void putU32(QByteArray& out, std::uint32_t value)
{
    putU16(out, value & 0xFFFF);
    putU16(out, value >> 16);
}

// Fixed-width text field, zero padded.
void putText(QByteArray& out, const char* text, int width)
{
    QByteArray field(text);
    field.resize(width, '\0');
    out.append(field);
}

void putZeros(QByteArray& out, int count) { out.append(QByteArray(count, '\0')); }

constexpr int rowCount = 16;
constexpr int sampleLength = 64;

// What sets a module's loudness: how many channels sound at once, and at
// what volume.
struct Loudness {
    int channelCount;
    int sampleVolume;    // 0 to 64
    int squareHeight;    // 1 to 127
    bool oneNoteForAll;  // every channel in phase, or the second a fifth up
};

constexpr Loudness tinyLoudness{2, 48, 96, false};

void putSongHeader(QByteArray& out, int channelCount)
{
    putText(out, "Extended Module: ", 17);
    putText(out, "fixture", 20);
    putU8(out, 0x1A);
    putText(out, "orvelle tests", 20);
    putU16(out, 0x0104);
    putU32(out, 276);      // header size, counted from this field
    putU16(out, 1);        // song length (orders)
    putU16(out, 0);        // restart position
    putU16(out, channelCount);
    putU16(out, 1);        // patterns
    putU16(out, 1);        // instruments
    putU16(out, 1);        // linear frequency table
    putU16(out, 6);        // ticks per row
    putU16(out, 125);      // BPM
    putZeros(out, 256);    // order table: pattern 0 only
}

// Row 0 starts C-4 (and G-4 on odd channels unless oneNoteForAll) with
// instrument 1; every other cell is empty.
void putPattern(QByteArray& out, const Loudness& loudness)
{
    QByteArray cells;
    for (int row = 0; row < rowCount; ++row) {
        for (int channel = 0; channel < loudness.channelCount; ++channel) {
            if (row == 0) {
                putU8(cells, 0x80 | 0x01 | 0x02);   // packed: note and instrument follow
                putU8(cells, channel % 2 == 0 || loudness.oneNoteForAll ? 49 : 56);
                putU8(cells, 1);
            } else {
                putU8(cells, 0x80);                 // packed: empty cell
            }
        }
    }
    putU32(out, 9);  // pattern header size
    putU8(out, 0);   // packing type
    putU16(out, rowCount);
    putU16(out, static_cast<unsigned>(cells.size()));
    out.append(cells);
}

void putInstrumentHeader(QByteArray& out)
{
    putU32(out, 263);          // instrument header size
    putText(out, "square", 22);
    putU8(out, 0);             // type
    putU16(out, 1);            // samples
    putU32(out, 40);           // sample header size
    putZeros(out, 96);         // every note plays sample 0
    putZeros(out, 48 + 48);    // volume and panning envelope points
    putZeros(out, 2 + 6 + 2);  // point counts, sustain/loop points, envelope types: off
    putZeros(out, 4);          // vibrato
    putU16(out, 0);            // fadeout
    putZeros(out, 22);         // reserved
}

void putSample(QByteArray& out, const Loudness& loudness)
{
    putU32(out, sampleLength);
    putU32(out, 0);            // loop start
    putU32(out, sampleLength); // loop length
    putU8(out, static_cast<unsigned>(loudness.sampleVolume));
    putU8(out, 0);             // finetune
    putU8(out, 1);             // forward loop, 8-bit
    putU8(out, 128);           // panning
    putU8(out, 0);             // relative note
    putU8(out, 0);             // reserved
    putText(out, "square", 22);
    // Delta-encoded 8-bit square wave: up for half the cycle, down for the rest.
    int previous = 0;
    for (int i = 0; i < sampleLength; ++i) {
        const int value = i < sampleLength / 2 ? loudness.squareHeight : -loudness.squareHeight;
        putU8(out, static_cast<unsigned>(value - previous));
        previous = value;
    }
}

QByteArray xmModule(const Loudness& loudness)
{
    QByteArray out;
    putSongHeader(out, loudness.channelCount);
    putPattern(out, loudness);
    putInstrumentHeader(out);
    putSample(out, loudness);
    return out;
}

} // namespace

QByteArray tinyXmModule()
{
    return xmModule(tinyLoudness);
}

QByteArray loudXmModule()
{
    return xmModule({8, 64, 127, true});
}

QByteArray stallingXmModule(const QByteArray& realModule)
{
    QByteArray bytes = realModule.left(336);
    bytes.resize(336, '\0');
    bytes[70] = bytes[71] = '\0';                    // patterns
    bytes[72] = bytes[73] = static_cast<char>(0xFF); // instruments
    QByteArray instrument(64, '\0');
    instrument[27] = instrument[28] = static_cast<char>(0xFF); // samples
    return bytes + instrument;
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size();
}
