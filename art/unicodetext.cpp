/*
 * Maps each art byte to one UTF-16 unit through the code page table, turning each CR LF pair into
 * a single line feed and NUL into a space.
 */
#include "art/unicodetext.h"

#include "assets/font/cp437unicode.h"

QString artTextAsUnicode(std::string_view text)
{
    // Never longer than the bytes: written in place, then cut to length.
    QString unicode(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    auto* const start = reinterpret_cast<char16_t*>(unicode.data());
    char16_t* to = start;
    const std::size_t size = text.size();
    for (std::size_t at = 0; at < size; ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        // A lone or final CR goes through the table like any other byte; "A\r\nB" gives three
        // units.
        if (byte == '\r' && at + 1 < size && text[at + 1] == '\n') {
            *to++ = u'\n';
            ++at;
        } else {
            *to++ = byte == 0 ? u' ' : cp437Unicode[byte];
        }
    }
    unicode.truncate(to - start);
    return unicode;
}
