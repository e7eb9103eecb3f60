/*
 * Pins down the behaviour of CString: byte lengths, concatenation, ordering, formatting, slices,
 * searches and resource loading. Many cases sit on the edges of a range, where clamping, a result
 * of -1 or an empty string is the agreed answer.
 */
#include "platform/core/cstring.h"

#include <gtest/gtest.h>

#include "platform/core/string_resources.h"

TEST(CString, LengthCountsBytes)
{
    const CString text = "Диалоговое окно!"_cp1251;
    EXPECT_EQ(text.GetLength(), 16);
    EXPECT_EQ(static_cast<unsigned char>(text[0]), 0xC4);  // Д
    EXPECT_EQ(CString("Выбран  1 переключатель"_cp1251).GetLength(), 23);
    // The explicit length keeps the bytes after the zero. Without it the text would end after
    // three bytes.
    EXPECT_EQ(CString("abc\0def", 7).GetLength(), 7);
}

TEST(CString, ConcatenationAndComparison)
{
    CString s = "ab";
    s += 'c';
    s += "de";
    s += CString("f");
    EXPECT_EQ(s, "abcdef");
    // The left operand is a plain literal, which has its own operator+ overload.
    EXPECT_EQ("x" + s + "y", "xabcdefy");
    EXPECT_LT(CString("a"), CString("b"));
    // Bytes compare unsigned: every Cyrillic letter sorts after the ASCII ones.
    EXPECT_LT(CString("z"), CString("а"_cp1251));
    // The code page keeps these capitals in alphabetical order, so comparing bytes also sorts the
    // names.
    EXPECT_LT(CString("Горбунов"_cp1251), CString("Зимина"_cp1251));
    EXPECT_EQ(CString("ab").Compare("ab"), 0);
    EXPECT_EQ(CString("ab").Compare("abc"), -1);
}

TEST(CString, FormatFollowsPrintf)
{
    struct Case {
        CString got;
        const char* want;
    };
    CString hex, decimal, mixed, empty;
    hex.Format("Save image failed:\n%x", static_cast<unsigned>(0x80004005));
    decimal.Format("%ld", 100L);
    // One call mixes a string, a negative number, an escaped percent sign and a character.
    mixed.Format("%s=%d%%%c", "n", -7, 'z');
    empty.Format("%s", "");
    for (const auto& c : {Case{hex, "Save image failed:\n80004005"}, Case{decimal, "100"},
                          Case{mixed, "n=-7%z"}, Case{empty, ""}}) {
        EXPECT_EQ(c.got, c.want);
    }
}

TEST(CString, PiecesAndSearch)
{
    const CString s = "set.png";
    EXPECT_EQ(s.Mid(4, 3), "png");
    EXPECT_EQ(s.Mid(4, 99), "png");
    EXPECT_EQ(s.Left(3), "set");
    EXPECT_EQ(s.Right(3), "png");
    EXPECT_EQ(s.ReverseFind('.'), 3);
    EXPECT_EQ(s.Find('x'), -1);
    CString upper = "Set.Png";
    EXPECT_EQ(upper.MakeUpper(), "SET.PNG");

    // The ends of each range.
    const CString dotted = "a.b.c";
    EXPECT_EQ(dotted.ReverseFind('.'), 3) << "the last one";
    EXPECT_EQ(dotted.Find('a'), 0);
    EXPECT_EQ(dotted.Find('.', 1), 1) << "from the start given, itself included";
    EXPECT_EQ(dotted.Find('.', 2), 3);
    // A start equal to the length, 5 here, is already outside the string.
    EXPECT_EQ(dotted.Find('c', 5), -1);
    EXPECT_EQ(dotted.Find('a', -1), -1);
    // A negative start moves to 0 without shortening the count, so three bytes still come back.
    EXPECT_EQ(s.Mid(-2, 3), "set");
    EXPECT_EQ(s.Mid(7, 1), "");
    EXPECT_EQ(s.Right(99), "set.png");
    // The characters @ [ ` { are the ASCII neighbours of A, Z, a and z, so a range check that is
    // off by one would change them.
    CString letters = CString("azAZ@[`{") + CString("Жж"_cp1251);
    // MakeUpper changes its string in place. Working on a copy leaves the mixed case for the
    // MakeLower check.
    EXPECT_EQ(CString(letters).MakeUpper(), CString("AZAZ@[`{") + CString("Жж"_cp1251));
    EXPECT_EQ(letters.MakeLower(), CString("azaz@[`{") + CString("Жж"_cp1251))
        << "Cyrillic keeps its case";
}

TEST(CString, CompareGivesMinusOneZeroOrOne)
{
    // The case with \xE0 fails if bytes are compared as signed, since the byte would then be
    // negative and sort before 'a'.
    const struct {
        const char* a;
        const char* b;
        int order;
    } cases[] = {
        {"a", "c", -1}, {"c", "a", 1},    {"abc", "ab", 1}, {"ab", "abc", -1},
        {"", "", 0},    {"\xE0", "a", 1}, {"", "a", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CString(c.a).Compare(c.b), c.order) << c.a << " " << c.b;
    EXPECT_EQ(CString("a").Compare(nullptr), 1) << "null compares as empty";
}

TEST(CString, LoadStringReadsTheProgramsTable)
{
    const string_resources::Table table{{101, "&About Starter..."}};
    string_resources::Install(&table);
    CString s = "old";
    EXPECT_TRUE(s.LoadString(101));
    EXPECT_EQ(s, "&About Starter...");
    // The string still holds the loaded text here, so the next check shows that a failed load
    // clears it.
    EXPECT_FALSE(s.LoadString(102));
    EXPECT_TRUE(s.IsEmpty());
    // Takes the local table out of use before it goes out of scope.
    string_resources::Install(nullptr);
}
