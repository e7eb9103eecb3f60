/*
 * Turns code page 1251 bytes into UTF-8 one at a time; three bytes are the longest form needed, as
 * ToUnicode gives nothing above U+FFFF.
 */
#include "platform/core/code_page.h"

namespace code_page {

std::string ToUtf8(std::string_view bytes)
{
    std::string utf8;
    utf8.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const char32_t u = ToUnicode(static_cast<unsigned char>(c));
        if (u < 0x80) {
            utf8 += static_cast<char>(u);
        } else if (u < 0x800) {
            // Byte 0xC0 is U+0410 and becomes D0 90.
            utf8 += static_cast<char>(0xC0 | (u >> 6));
            utf8 += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            utf8 += static_cast<char>(0xE0 | (u >> 12));
            utf8 += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return utf8;
}

}  // namespace code_page
