/*
 * Maps each code page 437 byte to one UTF-16 unit: bytes below 0x20 come from the low table, 0x7F
 * gives ⌂, other ASCII bytes stand for themselves, and 0x80 and up come from the high table at
 * byte minus 0x80.
 */
#include "art/cp437.h"

#include <string_view>

namespace {

// 0x20..0x7E are ASCII and not listed; each row below is 16 bytes.
constexpr std::u16string_view low = u" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr std::u16string_view high =
    u"ÇüéâäàåçêëèïîìÄÅ"
    u"ÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    u"áíóúñÑªº¿⌐¬½¼¡«»"
    u"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧"
    u"╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    u"αßΓπΣσµτΦΘΩδ∞φε∩"
    u"≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(low.size() == 0x20 && high.size() == 0x80);

} // namespace

char16_t cp437ToUnicode(unsigned char byte)
{
    if (byte < 0x20) {
        return low[byte];
    }
    if (byte == 0x7F) {
        return u'⌂';
    }
    return byte < 0x80 ? char16_t(byte) : high[byte - 0x80];
}
