/*
 * Checks the code page 1251 conversions in both directions, first with hand-picked characters and
 * round trips, then exhaustively against iconv's converters. IconvCp1251 wraps three iconv
 * descriptors and turns a refused conversion into an empty optional. The exhaustive tests fill
 * that gap with what the code page must give: U+FFFD when reading, '?' when writing. They assert
 * Opened first, because the conversion methods use the descriptors unchecked.
 */
#include "platform/core/code_page.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <string>

TEST(CodePage, EveryDefinedUpperByteRoundTrips)
{
    int defined = 0;
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const char32_t u = code_page::ToUnicode(static_cast<unsigned char>(byte));
        // The one upper byte without a character must read as U+FFFD. It is skipped before the
        // count, so the 128 upper bytes leave the 127 expected below.
        if (byte == 0x98) {
            EXPECT_EQ(u, U'\uFFFD');
            continue;
        }
        ++defined;
        // The lowest character in the upper half is U+00A0. A smaller value would mean that a byte
        // was passed through unmapped, such as 0x85 read as U+0085.
        EXPECT_GE(u, 0xA0u) << byte;
        EXPECT_EQ(static_cast<unsigned char>(code_page::FromUnicode(u)), byte) << byte;
    }
    EXPECT_EQ(defined, 127);
}

TEST(CodePage, KnownCharacters)
{
    struct Case {
        unsigned char byte;
        char32_t unicode;
    };
    // The samples take both ends of the block 0xC0 to 0xFF, the two letters that lie outside it,
    // two symbols and one ASCII letter.
    for (const auto c : {Case{0xC0, U'А'}, Case{0xFF, U'я'}, Case{0xA8, U'Ё'}, Case{0xB8, U'ё'},
                         Case{0x88, U'€'}, Case{0xB9, U'№'}, Case{0x41, U'A'}}) {
        EXPECT_EQ(code_page::ToUnicode(c.byte), c.unicode);
    }
}

TEST(CodePage, CharactersOutsideThePageBecomeQuestionMarks)
{
    EXPECT_EQ(code_page::FromUnicode(U'ä'), '?');
    EXPECT_EQ(code_page::FromUnicode(U'中'), '?');
    EXPECT_EQ(code_page::FromUnicode(U'\U0001F600'), '?');
    // In UTF-8 the second character takes two bytes but gives a single '?', so replacement goes by
    // character and not by byte.
    EXPECT_EQ(code_page::FromUtf8("aäб"), std::string("a?\xE1"));
}

TEST(CodePage, LiteralsConvertAtCompileTime)
{
    constexpr auto text = "Диалоговое окно!"_cp1251;
    // A wrong conversion stops the build here. The 14 Cyrillic letters take two bytes each in
    // UTF-8 (30 bytes in all) but one each in the code page, hence 16.
    static_assert(text.length == 16);
    static_assert(text.view()[0] == '\xC4');
    EXPECT_EQ(code_page::ToUtf8(text.view()), "Диалоговое окно!");
}

// glibc's own table of code page 1251, which shares nothing with ours.
class IconvCp1251 {
public:
    IconvCp1251() = default;
    // Some descriptors may have opened and others not, so each is tested before it is closed.
    ~IconvCp1251()
    {
        for (iconv_t cd : {m_toUtf32, m_toUtf8, m_fromUtf32})
            if (cd != kFailed) iconv_close(cd);
    }
    // A copy would hold the same descriptors and close them a second time.
    IconvCp1251(const IconvCp1251&) = delete;
    IconvCp1251& operator=(const IconvCp1251&) = delete;

    bool Opened() const
    {
        return m_toUtf32 != kFailed && m_toUtf8 != kFailed && m_fromUtf32 != kFailed;
    }

    // The character of byte, or none when the table has none.
    std::optional<char32_t> Decode(unsigned char byte)
    {
        char in[1] = {static_cast<char>(byte)};
        const std::optional<std::string> out = Convert(m_toUtf32, in, sizeof in);
        if (!out || out->size() != 4) return std::nullopt;
        char32_t u = 0;
        // The test lowers i before the body runs, so i goes from 3 to 0, most significant byte
        // first. Byte 0xC0 comes out as 10 04 00 00 and gives 0x0410, whatever the byte order of
        // the machine.
        for (std::size_t i = 4; i-- > 0;)
            u = u << 8 | static_cast<unsigned char>((*out)[i]);
        return u;
    }

    // The UTF-8 of byte, or none when the table has no character for it.
    std::optional<std::string> Utf8Of(unsigned char byte)
    {
        char in[1] = {static_cast<char>(byte)};
        return Convert(m_toUtf8, in, sizeof in);
    }

    // The byte of u, or none when the code page cannot hold it.
    std::optional<unsigned char> Encode(char32_t u)
    {
        // Least significant byte first, as UTF-32LE wants. The last byte is zero because code
        // points end at 0x10FFFF.
        char in[4] = {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF),
                      static_cast<char>((u >> 16) & 0xFF), 0};
        const std::optional<std::string> out = Convert(m_fromUtf32, in, sizeof in);
        if (!out || out->size() != 1) return std::nullopt;
        return static_cast<unsigned char>(out->front());
    }

private:
    static inline const iconv_t kFailed = reinterpret_cast<iconv_t>(-1);

    static std::optional<std::string> Convert(iconv_t cd, char* in, std::size_t inSize)
    {
        // Room for any single character: UTF-8 and UTF-32 need at most four bytes.
        char out[8] = {};
        char* to = out;
        std::size_t room = sizeof out;
        // Null buffers put the descriptor back in its initial state, so a refused character cannot
        // affect the next conversion.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        // iconv moves in and to forward and lowers inSize, so after a success to marks the end of
        // the output.
        if (iconv(cd, &in, &inSize, &to, &room) == static_cast<std::size_t>(-1) || inSize != 0)
            return std::nullopt;
        return std::string(out, to);
    }

    // Naming the byte order keeps glibc from writing a byte order mark, which would make the
    // output eight bytes and fail the size check in Decode.
    iconv_t m_toUtf32 = iconv_open("UTF-32LE", "CP1251");
    iconv_t m_toUtf8 = iconv_open("UTF-8", "CP1251");
    iconv_t m_fromUtf32 = iconv_open("CP1251", "UTF-32LE");
};

TEST(CodePage, EveryByteReadsAsGlibcsTableSays)
{
    IconvCp1251 glibc;
    ASSERT_TRUE(glibc.Opened()) << "glibc's CP1251 converters";
    // The counter is an int because an unsigned char would wrap from 0xFF to 0 and the loop would
    // not end.
    for (int byte = 0; byte <= 0xFF; ++byte) {
        const auto b = static_cast<unsigned char>(byte);
        EXPECT_EQ(code_page::ToUnicode(b), glibc.Decode(b).value_or(U'\uFFFD')) << std::hex << byte;
        EXPECT_EQ(code_page::ToUtf8(std::string(1, static_cast<char>(b))),
                  glibc.Utf8Of(b).value_or("\xEF\xBF\xBD"))
            << std::hex << byte;
    }
}

// Every character of the Basic Multilingual Plane, and some beyond it: the code page holds the
// ones glibc's table holds, and every other becomes '?'.
TEST(CodePage, EveryCharacterIsWrittenAsGlibcsTableSays)
{
    IconvCp1251 glibc;
    ASSERT_TRUE(glibc.Opened()) << "glibc's CP1251 converters";
    int held = 0;
    // The range past 0xFFFF catches a conversion that drops high bits: U+10041 must give '?' and
    // not 'A'.
    for (char32_t u = 0; u <= 0x10100; ++u) {
        if (u >= 0xD800 && u <= 0xDFFF) continue;  // no characters
        const std::optional<unsigned char> expected = glibc.Encode(u);
        held += expected.has_value();
        // ASSERT stops at the first mismatch, where EXPECT could report tens of thousands.
        ASSERT_EQ(static_cast<unsigned char>(code_page::FromUnicode(u)),
                  expected.value_or(static_cast<unsigned char>('?')))
            << std::hex << "U+" << static_cast<unsigned>(u);
    }
    EXPECT_EQ(held, 255) << "every byte but 0x98";
}
