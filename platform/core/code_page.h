#pragma once
// Code page 1251 (Cyrillic), the single-byte character set of every text the programs hold.
// Source files are UTF-8; literals are turned into code page 1251 bytes at compile time by
// the _cp1251 literal, and text crosses to Unicode only where it meets the window system.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace code_page {

// The Unicode character of each byte 0x80..0xFF; 0 where the code page defines none (0x98).
inline constexpr std::array<char16_t, 128> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
    // C0..FF are the 64 letters А..я in order.
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A,
    0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425,
    0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430,
    0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446,
    0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

inline constexpr char kUnmappable = '?';

// The Unicode character of one byte; bytes below 0x80 are ASCII. 0x98 has no character and
// reads as U+FFFD, the replacement character.
constexpr char32_t ToUnicode(unsigned char byte)
{
    if (byte < 0x80) return byte;
    const char16_t u = kUpperHalf[byte - 0x80];
    return u == 0 ? U'\uFFFD' : u;
}

// The byte of one Unicode character, or '?' when the code page cannot hold it.
constexpr char FromUnicode(char32_t u)
{
    if (u < 0x80) return static_cast<char>(u);
    for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
        if (kUpperHalf[i] != 0 && kUpperHalf[i] == u) return static_cast<char>(0x80 + i);
    }
    return kUnmappable;
}

// Decodes one UTF-8 sequence at s[i], advancing i; a damaged sequence gives U+FFFD.
constexpr char32_t DecodeUtf8(std::string_view s, std::size_t& i)
{
    const auto lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80) return lead;
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0) return U'\uFFFD';
    char32_t u = lead & (0x3F >> extra);
    for (; extra > 0; --extra) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return U'\uFFFD';
        u = (u << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return u;
}

// UTF-8 text to code page 1251 bytes.
constexpr std::string FromUtf8(std::string_view utf8)
{
    std::string bytes;
    for (std::size_t i = 0; i < utf8.size();) bytes += FromUnicode(DecodeUtf8(utf8, i));
    return bytes;
}

// Code page 1251 bytes to UTF-8 text.
std::string ToUtf8(std::string_view bytes);

// A UTF-8 string literal as a template argument, so that it can be converted at compile time.
template <std::size_t N>
struct Utf8Literal {
    char utf8[N]{};
    consteval Utf8Literal(const char (&s)[N])
    {
        for (std::size_t i = 0; i < N; ++i) utf8[i] = s[i];
    }
};

// The code page 1251 bytes of a literal, with a terminating zero; no bigger than the UTF-8.
template <std::size_t N>
struct Cp1251Text {
    std::array<char, N> bytes{};
    std::size_t length = 0;
    constexpr const char* c_str() const { return bytes.data(); }
    constexpr std::string_view view() const { return {bytes.data(), length}; }
    constexpr operator const char*() const { return bytes.data(); }
};

}  // namespace code_page

// "Диалоговое окно!"_cp1251 is the 16 bytes of that text in code page 1251.
template <code_page::Utf8Literal S>
consteval auto operator""_cp1251()
{
    code_page::Cp1251Text<sizeof(S.utf8)> text;
    const std::string_view utf8(S.utf8, sizeof(S.utf8) - 1);
    for (std::size_t i = 0; i < utf8.size();) {
        text.bytes[text.length++] = code_page::FromUnicode(code_page::DecodeUtf8(utf8, i));
    }
    return text;
}
