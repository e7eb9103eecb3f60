// CArchive over real files: the length prefix at each of its boundaries byte for byte, wide
// strings converted, and files cut short or lying about their length failing without touching
// the string that was to be loaded.
#include "platform/core/archive.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/core/testing/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using scratch::Contents;
using scratch::WriteContents;

// n characters running through every byte value, zero, control characters and the Cyrillic
// letters included.
std::string Characters(std::size_t n)
{
    std::string text(n, '\0');
    // Since 37 is odd, the first 256 positions give 256 different bytes; after that the pattern
    // repeats. The sequence starts at 11 and reaches the zero byte at index 145 (145 * 37 + 11 =
    // 21 * 256), so shorter texts contain no zero.
    for (std::size_t i = 0; i < n; ++i)
        text[i] = static_cast<char>((i * 37 + 11) % 256);
    return text;
}

// A string as 16-bit units, little-endian.
std::string Utf16(std::u16string_view units)
{
    std::string bytes;
    for (const char16_t unit : units) {
        // The low byte goes first: u'Ж', 0x0416, becomes 16 04.
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

// Every test gets a fresh fixture and works on the single path m_path. Stored leaves its file
// there, and Loaded and FailureOfLoad open whatever was written last, so a test has to store or
// write before it loads.
class ArchiveTest : public testing::Test {
protected:
    // The bytes that a storing archive leaves in a file after store.
    std::string Stored(const std::function<void(CArchive&)>& store)
    {
        CFile file(m_path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        store(ar);
        // The archive closes before the file: its Close flushes the buffer into a file that must
        // still be open, and without it the bytes still buffered would be dropped.
        ar.Close();
        file.Close();
        return Contents(m_path);
    }

    // The string that loading the file gives when the string held before.
    CString Loaded(const CString& before = "before")
    {
        CFile file(m_path.c_str(), CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        CString string = before;
        ar >> string;
        return string;
    }

    // Loads the file into a string holding "before": the cause of the archive's failure, and
    // whether the string kept its value; none when the load succeeded.
    CArchiveException::Cause FailureOfLoad(bool& kept)
    {
        CFile file(m_path.c_str(), CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        CString string = "before";
        try {
            ar >> string;
        } catch (const CArchiveException& e) {
            // Only an archive exception is turned into a result. Any other exception leaves the
            // function with kept unset and fails the test.
            kept = string == "before";
            EXPECT_EQ(e.m_strFileName, CString(m_path.c_str()));
            return e.m_cause;
        }
        // A load that succeeds has replaced the string, so a caller expecting a failure sees both
        // of its checks fail.
        kept = false;
        return CArchiveException::none;
    }

    scratch::ScratchFolder m_folder{"archive_test"};
    // Initialized from m_folder, so it has to stay declared after it.
    std::string m_path = m_folder / "notes";
};

TEST_F(ArchiveTest, StringsAcrossEachBoundaryOfThePrefixAreStoredAndLoadedExactly)
{
    // The prefixes are written out by hand to pin the format. 254 is the last length in one byte,
    // as 0xFF announces the 16-bit form. 65534 is 0xFFFE, which in the 16-bit field marks a wide
    // string, so it already takes the 32-bit form. 70000 is 0x00011170, stored as 70 11 01 00.
    // Prefixes with a zero byte need an explicit size, or the string would end at that zero.
    const struct {
        std::size_t length;
        std::string prefix;
    } cases[] = {
        {0, std::string(1, '\0')},
        {1, "\x01"},
        {254, "\xFE"},
        {255, std::string("\xFF\xFF\x00", 3)},
        {256, std::string("\xFF\x00\x01", 3)},
        {65533, "\xFF\xFD\xFF"},
        {65534, std::string("\xFF\xFF\xFF\xFE\xFF\x00\x00", 7)},
        {65535, std::string("\xFF\xFF\xFF\xFF\xFF\x00\x00", 7)},
        {70000, std::string("\xFF\xFF\xFF\x70\x11\x01\x00", 7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string text = Characters(c.length);
        EXPECT_EQ(Stored([&](CArchive& ar) { ar << CString(text); }), c.prefix + text);
        EXPECT_EQ(Loaded().bytes(), text) << "loading replaces the old text";
    }
}

// A text loaded from a file is left room to grow, narrow or wide in the file, so that the first
// character typed into a large document does not copy the whole text first.
TEST_F(ArchiveTest, ALoadedStringLeavesRoomToGrowByHalfItsLength)
{
    // 1,000,000 is 0x000F4240, the 40 42 0F 00 in both prefixes below. The wide file has the three
    // marker bytes FF FE FF in front and two bytes for each character.
    constexpr std::size_t kLength = 1'000'000;
    for (const std::string& file :
         {std::string("\xFF\xFF\xFF\x40\x42\x0F\x00", 7) + std::string(kLength, 'a'),
          std::string("\xFF\xFE\xFF\xFF\xFF\xFF\x40\x42\x0F\x00", 10) +
              Utf16(std::u16string(kLength, u'a'))}) {
        WriteContents(m_path, file);
        const CString loaded = Loaded();
        // Compared inside ASSERT_TRUE so that a mismatch does not print a million characters. The
        // capacity below means something only if the text is right, hence ASSERT.
        ASSERT_TRUE(loaded.bytes() == std::string(kLength, 'a'));
        EXPECT_GE(loaded.bytes().capacity(), kLength + kLength / 2);
    }
}

TEST_F(ArchiveTest, LengthsOfThirtyTwoBitsAndMoreAndWideStringsTakeTheLongerForms)
{
    // 0xFFFFFFFE is the last length in 32 bits; 0xFFFFFFFF in that field announces the 64-bit
    // form. A wide prefix is FF FE FF followed by the ordinary prefix: 300 is 0x012C, giving FF 2C
    // 01 after the marker. The last case is the marker, seven bytes of FF for the escapes, and the
    // 64-bit number FF FF FF FF 00 00 00 00.
    const struct {
        ULONGLONG length;
        bool wide;
        std::string prefix;
    } cases[] = {
        {0xFFFFFFFEull, false, "\xFF\xFF\xFF\xFE\xFF\xFF\xFF"},
        {0xFFFFFFFFull, false,
         std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x00\x00\x00\x00", 15)},
        {0x100000000ull, false,
         std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x00\x00\x00\x00\x01\x00\x00\x00", 15)},
        {0, true, std::string("\xFF\xFE\xFF\x00", 4)},
        {300, true, std::string("\xFF\xFE\xFF\xFF\x2C\x01", 6)},
        {70000, true, std::string("\xFF\xFE\xFF\xFF\xFF\xFF\x70\x11\x01\x00", 10)},
        {0xFFFFFFFFull, true,
         std::string("\xFF\xFE") + std::string(12, '\xFF') + std::string(4, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << (c.wide ? " wide" : ""));
        EXPECT_EQ(Stored([&](CArchive& ar) { ar.WriteStringLength(c.length, c.wide); }), c.prefix);

        // The characters that the prefix announces, as a sparse file.
        const int width = c.wide ? 2 : 1;
        // ReadStringLength refuses a length that the rest of the file cannot hold, so the file
        // must really reach that size. The largest case comes to nearly 8 GiB, which is why
        // nothing is written for the characters.
        fs::resize_file(m_path, c.prefix.size() + c.length * width);
        CFile file(m_path.c_str(), CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        int readWidth = 0;
        EXPECT_EQ(ar.ReadStringLength(readWidth), c.length);
        EXPECT_EQ(readWidth, width);
        // The archive may have read ahead into the characters; the count must still start right
        // behind the prefix.
        EXPECT_EQ(ar.GetBytesLeft(), c.length * width);
    }
}

TEST_F(ArchiveTest, WideStringsAreConvertedToTheCodePageWithAQuestionMarkForWhatItLacks)
{
    // The prefix counts 16-bit units, not characters, so the loaded text can be shorter than the
    // announced length: the pair in x U+1F600 y makes four units but three bytes, "x?y".
    const struct {
        const char* what;
        std::u16string units;
        std::string text;
    } cases[] = {
        {"empty", u"", ""},
        {"Cyrillic and the euro sign", u"Привет, мир €", CString("Привет, мир €"_cp1251).bytes()},
        {"a character the code page lacks", u"a\u2713b", "a?b"},
        {"a pair of surrogates is one character", u"x\U0001F600y", "x?y"},
        {"a lone surrogate", std::u16string(u"x") + char16_t(0xD800) + u"y", "x?y"},
        // Each bound of the two halves: only a high one followed by a low one is a pair.
        {"the highest high half and the lowest low one", {0xDBFF, 0xDC00}, "?"},
        {"the highest low half after a high one", {0xD800, 0xDFFF}, "?"},
        {"a low half first", {0xDC00, 0xDC00}, "??"},
        {"no low half after a high one", {0xD800, 0xE000}, "??"},
        {"a high half after one", {0xD800, 0xD800, u'z'}, "??z"},
        {"zero", std::u16string(2, u'\0'), std::string(2, '\0')},
        {"255 and more", std::u16string(300, u'Ж'), std::string(300, '\xC6')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The operator for CString stores single-byte text only, so a wide string is put together
        // from its prefix and its raw units. The returned bytes are not needed; the file left
        // behind is what gets loaded.
        Stored([&](CArchive& ar) {
            ar.WriteStringLength(c.units.size(), true);
            const std::string bytes = Utf16(c.units);
            ar.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        });
        EXPECT_EQ(Loaded().bytes(), c.text);
    }
}

TEST_F(ArchiveTest, StringsFollowOneAnotherAndLoadingGivesTheFileBackAtTheArchivesPosition)
{
    const std::string bytes =
        Stored([](CArchive& ar) { ar << CString("abc") << CString(Characters(300)) << CString(); });
    // "abc" takes 1 + 3 bytes, 300 characters take a 3-byte prefix and the text, and the empty
    // string is just its zero length.
    EXPECT_EQ(bytes.size(), 4u + 303u + 1u);

    CFile file(m_path.c_str(), CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    // The third string starts as "x" so that loading the empty string has something to replace.
    CString first, second, third = "x";
    ar >> first;
    ar.Close();
    EXPECT_EQ(ar.GetFile(), nullptr);
    EXPECT_EQ(file.GetPosition(), 4u) << "the bytes read ahead go back to the file";

    // Starts at position 4, where the first archive left the file. Had Close kept the read-ahead
    // bytes, the second string would be lost.
    CArchive rest(&file, CArchive::load);
    rest >> second >> third;
    EXPECT_EQ(first, "abc");
    EXPECT_EQ(second.bytes(), Characters(300));
    EXPECT_EQ(third, "");
    EXPECT_EQ(rest.GetBytesLeft(), 0u);
}

TEST_F(ArchiveTest, AStoringArchiveWritesAtFlushAndCloseAndDropsItsBufferWhenDestroyedWithout)
{
    CFile file(m_path.c_str(), CFile::modeCreate | CFile::modeWrite);
    {
        CArchive ar(&file, CArchive::store);
        ar << CString("abc");
        ar.Flush();
        // The literal is split because a, b and c are hexadecimal digits and would otherwise be
        // taken into the \x03 escape.
        EXPECT_EQ(Contents(m_path),
                  "\x03"
                  "abc");
        ar << CString("lost");
        EXPECT_EQ(ar.GetFile(), &file);
    }
    // The inner archive went out of scope without Close, so the five bytes of "lost" never reached
    // the file.
    EXPECT_EQ(Contents(m_path),
              "\x03"
              "abc")
        << "as when an exception passed";
    // A new archive on the same file continues at the file's position, behind the four bytes
    // flushed before.
    CArchive ar(&file, CArchive::store);
    ar << CString("de");
    ar.Close();
    EXPECT_EQ(Contents(m_path),
              "\x03"
              "abc\x02"
              "de");
}

TEST_F(ArchiveTest, AnArchiveGoesOneWayOnly)
{
    WriteContents(m_path, "\x01x");
    CFile file(m_path.c_str(), CFile::modeReadWrite);
    CArchive loading(&file, CArchive::load);
    // Both archives share one file but neither gets to move a byte: each is used only in the
    // direction it refuses, and the file is compared at the end to show it.
    CArchive storing(&file, CArchive::store);
    EXPECT_TRUE(loading.IsLoading());
    EXPECT_FALSE(loading.IsStoring());
    EXPECT_TRUE(storing.IsStoring());
    CString string = "kept";
    try {
        storing >> string;
        ADD_FAILURE() << "a storing archive loaded";
    } catch (const CArchiveException& e) {
        // The cause says what the archive is, not what was tried: loading from a storing archive
        // gives writeOnly, and storing into a loading one gives readOnly.
        EXPECT_EQ(e.m_cause, CArchiveException::writeOnly);
    }
    try {
        loading << string;
        ADD_FAILURE() << "a loading archive stored";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::readOnly);
    }
    EXPECT_EQ(string, "kept");
    EXPECT_EQ(Contents(m_path), "\x01x");
}

TEST_F(ArchiveTest, EveryFileCutShortFailsWithEndOfFileAndLeavesTheString)
{
    // The number at the end of each case is the size of its prefix in bytes, from which the cuts
    // below are worked out.
    const struct {
        const char* what;
        std::function<void(CArchive&)> store;
        std::size_t prefix;
    } cases[] = {
        {"empty string", [](CArchive& ar) { ar << CString(); }, 1},
        {"3 characters", [](CArchive& ar) { ar << CString("abc"); }, 1},
        {"255 characters", [](CArchive& ar) { ar << CString(Characters(255)); }, 3},
        {"65534 characters", [](CArchive& ar) { ar << CString(Characters(65534)); }, 7},
        {"70000 characters", [](CArchive& ar) { ar << CString(Characters(70000)); }, 7},
        {"3 wide characters",
         [](CArchive& ar) {
             ar.WriteStringLength(3, true);
             ar.Write(Utf16(u"Жук").data(), 6);
         },
         4},
        {"300 wide characters",
         [](CArchive& ar) {
             const std::string units = Utf16(std::u16string(300, u'я'));
             ar.WriteStringLength(300, true);
             ar.Write(units.data(), static_cast<UINT>(units.size()));
         },
         6},
    };
    for (const auto& c : cases) {
        const std::string whole = Stored(c.store);
        // Each byte of the prefix, and inside the characters: none of them, one byte, half,
        // all but one byte.
        std::vector<std::size_t> cuts;
        // Cut 0 is the empty file, which has to fail as well.
        for (std::size_t cut = 0; cut < c.prefix; ++cut)
            cuts.push_back(cut);
        const std::size_t characters = whole.size() - c.prefix;
        for (const std::size_t inside :
             {std::size_t{0}, std::size_t{1}, characters / 2, characters - 1}) {
            // For the empty string characters is 0 and characters - 1 wraps round to a huge
            // number; this test drops all four, leaving only cut 0. Three characters give cuts 0,
            // 1, 2, 2 and 3, the repeat being harmless.
            if (inside < characters) cuts.push_back(c.prefix + inside);
        }
        for (const std::size_t cut : cuts) {
            SCOPED_TRACE(testing::Message() << c.what << " cut to " << cut << " bytes");
            WriteContents(m_path, whole.substr(0, cut));
            bool kept = false;
            EXPECT_EQ(FailureOfLoad(kept), CArchiveException::endOfFile);
            EXPECT_TRUE(kept);
        }
    }
}

// Loads the file in a child process whose address space is kept to what it has and a little
// more: an archive that trusted the prefix would ask for gigabytes and fail otherwise or die.
int LoadWithLittleMemory(const std::string& path)
{
    // The limit holds for a whole process, so it is set in a child. The child's result is 0 for
    // endOfFile and 2 for a memory exception, both with the string kept, 1 for another cause or a
    // changed string, 3 for a load that succeeded, 4 for any other exception, and 10 or 11 when
    // the limit could not be set up.
    return scratch::InChild([&path] {
        long pages = 0;
        if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
            // The first number in statm is the size of the address space in pages, the quantity
            // that RLIMIT_AS limits.
            if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
            std::fclose(statm);
        }
        if (pages == 0) return 10;
        const rlim_t mapped = static_cast<rlim_t>(pages) * sysconf(_SC_PAGESIZE);
        // Leaves 256 MiB on top of what is mapped already, enough for the load itself but far
        // below the sizes the tests announce.
        const rlimit limit{mapped + (256u << 20), RLIM_INFINITY};
        if (setrlimit(RLIMIT_AS, &limit) != 0) return 11;
        try {
            CFile file(path.c_str(), CFile::modeRead);
            CArchive ar(&file, CArchive::load);
            CString string = "before";
            try {
                ar >> string;
            } catch (const CArchiveException& e) {
                return e.m_cause == CArchiveException::endOfFile && string == "before" ? 0 : 1;
            } catch (const CMemoryException&) {
                return string == "before" ? 2 : 1;
            }
            return 3;
        } catch (...) {
            return 4;
        }
    });
}

TEST_F(ArchiveTest, APrefixAnnouncingMoreThanTheFileHoldsFailsAtOnceWithoutAskingForTheMemory)
{
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"7 bytes announcing 2^32 - 2 characters", "\xFF\xFF\xFF\xFE\xFF\xFF\xFF"},
        {"2^32 characters in the 64-bit form, a few present",
         std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x00\x00\x00\x00\x01\x00\x00\x00", 15) + "abc"},
        {"2^31 wide characters",
         std::string("\xFF\xFE\xFF\xFF\xFF\xFF\x00\x00\x00\x80", 10) + "ab"},
        {"2^63 wide characters, twice of which is no number",
         std::string("\xFF\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x00\x00\x00\x00\x00\x00\x00\x80",
                     19)},
        {"the largest 64-bit count", std::string(15, '\xFF') + "abcdefgh"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteContents(m_path, c.bytes);
        bool kept = false;
        EXPECT_EQ(FailureOfLoad(kept), CArchiveException::endOfFile);
        EXPECT_TRUE(kept);
        // The same file again under the memory limit: 0 means that the length was refused before
        // its memory was asked for, where 2 would mean that the request was made.
        EXPECT_TRUE(scratch::ExitedWith(LoadWithLittleMemory(m_path), 0));
    }
}

TEST_F(ArchiveTest, AWideMarkerTwiceIsNoLengthAndFailsTheLoad)
{
    WriteContents(m_path, "\xFF\xFE\xFF\xFF\xFE\xFF\x01\x00x\x00");
    bool kept = false;
    // After the first marker a length has to follow. A second marker there is a malformed prefix,
    // not a short file, so the cause differs from endOfFile.
    EXPECT_EQ(FailureOfLoad(kept), CArchiveException::genericException);
    EXPECT_TRUE(kept);
}

#if !defined(__SANITIZE_ADDRESS__)
// AddressSanitizer ends the process when memory runs out instead of throwing.
TEST_F(ArchiveTest, NoMemoryForTheCharactersOfAnHonestFileIsAMemoryExceptionAndLeavesTheString)
{
    const std::string prefix("\xFF\xFF\xFF\x00\x00\x00\xC0", 7);  // 3 GiB of characters
    WriteContents(m_path, prefix);
    // Now the file is as long as its prefix says, so the length check passes and the load fails
    // only when it asks for memory beyond the limit.
    fs::resize_file(m_path, prefix.size() + (3ull << 30));
    EXPECT_TRUE(scratch::ExitedWith(LoadWithLittleMemory(m_path), 2));
}
#endif

TEST(ArchiveException, CausesAndMessagesNameTheFile)
{
    // The numeric values are pinned, so inserting or reordering causes ahead of these two shows up
    // here.
    EXPECT_EQ(CArchiveException::endOfFile, 3);
    EXPECT_EQ(CArchiveException::badSchema, 7);
    const CArchiveException cut(CArchiveException::endOfFile, "notes");
    EXPECT_EQ(cut.GetErrorMessage(),
              "Cannot read the file notes: it is cut short and ends before its data does.");
    EXPECT_TRUE(cut.IsKindOf(RuntimeClass<CException>()));
    EXPECT_TRUE(CMemoryException().IsKindOf(RuntimeClass<CException>()));
    EXPECT_EQ(CMemoryException().GetErrorMessage(),
              "There is not enough memory to finish the operation.");
}

}  // namespace
