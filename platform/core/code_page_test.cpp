#include "platform/core/code_page.h"

#include <gtest/gtest.h>

TEST(CodePage, EveryDefinedUpperByteRoundTrips)
{
    int defined = 0;
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const char32_t u = code_page::ToUnicode(static_cast<unsigned char>(byte));
        if (byte == 0x98) {
            EXPECT_EQ(u, U'\uFFFD');
            continue;
        }
        ++defined;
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
    EXPECT_EQ(code_page::FromUtf8("aäб"), std::string("a?\xE1"));
}

TEST(CodePage, LiteralsConvertAtCompileTime)
{
    constexpr auto text = "Диалоговое окно!"_cp1251;
    static_assert(text.length == 16);
    static_assert(text.view()[0] == '\xC4');
    EXPECT_EQ(code_page::ToUtf8(text.view()), "Диалоговое окно!");
}
