// CFile on real files in a fresh folder: the mode words, reading back, positions past 4 GiB,
// failures with their causes and messages, and closing while an exception passes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/file.h"

namespace fs = std::filesystem;

namespace {
class FileTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "file_test_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { fs::remove_all(m_folder); }

    CString PathOf(const char* name) const { return CString((m_folder / name).string()); }

    std::string Contents(const char* name) const
    {
        std::ifstream in(m_folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    static int OpenHandles()
    {
        return static_cast<int>(std::distance(fs::directory_iterator("/proc/self/fd"), {}));
    }

    fs::path m_folder;
};

TEST_F(FileTest, CreateWritesWhatReadBackGivesFromAnyOffset)
{
    EXPECT_EQ(CFile::modeCreate | CFile::modeWrite, 0x1001u);
    EXPECT_EQ(CFile::modeRead, 0u);

    const CString name = PathOf("data.txt");
    {
        CFile out(name, CFile::modeCreate | CFile::modeWrite);
        out.Write("0123456789", 10);
        out.Close();
    }
    EXPECT_EQ(Contents("data.txt"), "0123456789");

    CFile in(name, CFile::modeRead);
    EXPECT_EQ(in.SeekToEnd(), 10u);
    char buf[4] = {};
    EXPECT_EQ(in.Read(buf, 4), 0u) << "nothing is left after the end";
    EXPECT_EQ(in.Seek(7, CFile::begin), 7u);
    EXPECT_EQ(in.Read(buf, 4), 3u);
    EXPECT_EQ(std::string(buf, 3), "789");
    EXPECT_EQ(in.Seek(2, CFile::begin), 2u);
    EXPECT_EQ(in.Read(buf, 1), 1u);
    EXPECT_EQ(buf[0], '2');
    EXPECT_EQ(in.GetFileName(), name);
}

TEST_F(FileTest, CreateEmptiesALongerFile)
{
    std::ofstream(m_folder / "data.txt") << "a much longer old content";
    {
        CFile out(PathOf("data.txt"), CFile::modeCreate | CFile::modeWrite);
        out.Write("new", 3);
    }
    EXPECT_EQ(Contents("data.txt"), "new");
    {
        CFile out(PathOf("data.txt"), CFile::modeCreate | CFile::modeWrite);
    }
    EXPECT_EQ(fs::file_size(m_folder / "data.txt"), 0u) << "created empty when nothing is written";
}

TEST_F(FileTest, PositionsAreSixtyFourBits)
{
    constexpr LONGLONG kFar = 5LL << 30;  // 5 GiB, sparse on disk
    CFile file(PathOf("big.bin"), CFile::modeCreate | CFile::modeReadWrite);
    EXPECT_EQ(file.Seek(kFar, CFile::begin), static_cast<ULONGLONG>(kFar));
    file.Write("x", 1);
    EXPECT_EQ(file.SeekToEnd(), static_cast<ULONGLONG>(kFar + 1));
    file.Seek(kFar, CFile::begin);
    char byte = 0;
    EXPECT_EQ(file.Read(&byte, 1), 1u);
    EXPECT_EQ(byte, 'x');
}

TEST_F(FileTest, CyrillicNamesAreNamesOnDisk)
{
    const CString name = PathOf("") + CString("данные.txt"_cp1251);
    CFile(name, CFile::modeCreate | CFile::modeWrite).Write("1", 1);
    EXPECT_TRUE(fs::exists(m_folder / "данные.txt"));
    try {
        CFile(PathOf("") + CString("нет.txt"_cp1251), CFile::modeRead);
        ADD_FAILURE() << "a missing file opened";
    } catch (const CFileException& e) {
        EXPECT_NE(e.GetErrorMessage().bytes().find("нет.txt"_cp1251.c_str()), std::string::npos)
            << "the name is shown in the code page of the message";
    }
}

TEST_F(FileTest, FailuresThrowTheCauseTheFileAndTheStep)
{
    fs::create_directory(m_folder / "folder.txt");
    std::ofstream(m_folder / "plain.txt") << "abc";
    struct Case {
        const char* what;
        std::function<void()> act;
        CFileException::Cause cause;
        const char* message;
    };
    const Case cases[] = {
        {"create where a folder of that name is",
         [&] { CFile(PathOf("folder.txt"), CFile::modeCreate | CFile::modeWrite); },
         CFileException::accessDenied, "Cannot create the file "},
        {"read a folder", [&] { CFile(PathOf("folder.txt"), CFile::modeRead); },
         CFileException::accessDenied, "Cannot open the file "},
        {"read a missing file", [&] { CFile(PathOf("missing.txt"), CFile::modeRead); },
         CFileException::fileNotFound, "Cannot open the file "},
        {"create in a missing folder",
         [&] { CFile(PathOf("no/such.txt"), CFile::modeCreate | CFile::modeWrite); },
         CFileException::fileNotFound, "Cannot create the file "},
        {"create below a file",
         [&] { CFile(PathOf("plain.txt/x"), CFile::modeCreate | CFile::modeWrite); },
         CFileException::badPath, "Cannot create the file "},
        {"seek before the start",
         [&] { CFile(PathOf("plain.txt"), CFile::modeRead).Seek(-1, CFile::begin); },
         CFileException::badSeek, "Cannot move within the file "},
        {"write a file open for reading",
         [&] { CFile(PathOf("plain.txt"), CFile::modeRead).Write("x", 1); },
         CFileException::genericException, "Cannot write the file "},
    };
    for (const Case& c : cases) {
        try {
            c.act();
            ADD_FAILURE() << c.what << ": no exception";
        } catch (const CFileException& e) {
            EXPECT_EQ(e.m_cause, c.cause) << c.what;
            EXPECT_NE(e.m_lOsError, 0) << c.what;
            const std::string message = e.GetErrorMessage().bytes();
            EXPECT_EQ(message.rfind(c.message, 0), 0u) << c.what << ": " << message;
            EXPECT_NE(message.find(e.m_strFileName.bytes()), std::string::npos) << c.what;
            EXPECT_TRUE(e.IsKindOf(RuntimeClass<CException>()));
        }
    }
    EXPECT_EQ(Contents("plain.txt"), "abc") << "a failed step changes no file";
}

TEST_F(FileTest, AnExceptionPassingClosesTheFilesThatWereOpen)
{
    const int before = OpenHandles();
    try {
        CFile first(PathOf("first.txt"), CFile::modeCreate | CFile::modeWrite);
        first.Write("kept", 4);
        CFile second(PathOf("missing.txt"), CFile::modeRead);
        ADD_FAILURE() << "a missing file opened";
    } catch (const CFileException&) {
    }
    EXPECT_EQ(OpenHandles(), before);
    EXPECT_EQ(Contents("first.txt"), "kept");
}

TEST(FileException, MessageNamesTheStepTheFileAndTheReason)
{
    const CFileException e(CFileException::accessDenied, CFileException::creating, "data.txt",
                           EISDIR);
    const std::string message = e.GetErrorMessage().bytes();
    EXPECT_EQ(message.rfind("Cannot create the file data.txt: access is denied (", 0), 0u)
        << message;
    EXPECT_EQ(message.back(), '.');
    EXPECT_EQ(
        CFileException(CFileException::diskFull, CFileException::writing, "a").GetErrorMessage(),
        "Cannot write the file a: the disk is full.");
}
}  // namespace
