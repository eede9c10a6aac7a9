/*
 * Converts between stored 0x00BBGGRR colour values and QColor, and maps any value with the top bit
 * set to the palette's active window-text colour.
 */
#include "platform/colour.h"

namespace {
constexpr ColourValue systemColourFlag = 0x80000000;
} // namespace

QColor resolveColour(ColourValue value, const QPalette& palette)
{
    if (value & systemColourFlag) {
        // The window-text colour (number 8) is the only system colour the
        // layout uses.
        return palette.color(QPalette::Active, QPalette::WindowText);
    }
    // Red is the low byte, so 0x4A95DA gives red 0xDA, green 0x95 and blue 0x4A.
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

ColourValue colourValue(const QColor& colour)
{
    return static_cast<ColourValue>(colour.red()) | (static_cast<ColourValue>(colour.green()) << 8) |
           (static_cast<ColourValue>(colour.blue()) << 16);
}
