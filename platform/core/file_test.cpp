// CFile on real files in a fresh folder: the mode words, reading back, positions past 4 GiB,
// failures with their causes and messages, and closing while an exception passes.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/file.h"
#include "platform/core/testing/scratch_folder.h"

namespace fs = std::filesystem;

namespace {
// Each test gets a fixture of its own and so starts in a fresh scratch folder; files are named
// relative to that folder, and Contents reads them through the standard library, so that CFile is
// not checked by itself.
class FileTest : public testing::Test {
protected:
    CString PathOf(const char* name) const { return CString((m_folder / name).string()); }

    std::string Contents(const char* name) const
    {
        std::ifstream in(m_folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Walking the directory opens a descriptor too, which is counted on each call, so only the
    // difference between two counts means anything.
    static int OpenHandles()
    {
        return static_cast<int>(std::distance(fs::directory_iterator("/proc/self/fd"), {}));
    }

    scratch::ScratchFolder m_scratch{"file_test"};
    // Bound from m_scratch, so it must stay declared after it: members are built in the order of
    // their declaration.
    const fs::path& m_folder = m_scratch.Path();
};

TEST_F(FileTest, CreateWritesWhatReadBackGivesFromAnyOffset)
{
    // The numbers themselves are pinned here: 0x1000 | 0x0001 is 0x1001.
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
    EXPECT_EQ(in.GetLength(), 10u);
    EXPECT_EQ(in.GetPosition(), 0u);
    EXPECT_EQ(in.SeekToEnd(), 10u);
    EXPECT_EQ(in.GetPosition(), 10u);
    char buf[4] = {};
    EXPECT_EQ(in.Read(buf, 4), 0u) << "nothing is left after the end";
    // From position 7 of 10 only three bytes are left, so a request for 4 gives 3 and no
    // exception.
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
        // Close is left out on purpose of the check: the bytes must be in the file after the
        // destructor alone.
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
    // A position cut to 32 bits would land at 1 GiB instead, since 5 GiB is 4 GiB more than that.
    constexpr LONGLONG kFar = 5LL << 30;  // 5 GiB, sparse on disk
    // Read and write access are both needed, as the byte is read back through the same object that
    // wrote it.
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
    // Joining an empty name to a path leaves a separator at its end, so the file's name can be
    // appended directly.
    const CString name = PathOf("") + CString("данные.txt"_cp1251);
    // The unnamed object is destroyed at the end of this statement, so the file is already closed
    // when its name is looked up.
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

// Each row is one action that must throw. The loop compares the cause, asks for a system error
// number other than 0, and checks that the message begins with the failed step and contains the
// file's name.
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
            // With 0 as its last argument rfind can match only at the very start, so this asks
            // whether the message begins with the text.
            EXPECT_EQ(message.rfind(c.message, 0), 0u) << c.what << ": " << message;
            EXPECT_NE(message.find(e.m_strFileName.bytes()), std::string::npos) << c.what;
            EXPECT_TRUE(e.IsKindOf(RuntimeClass<CException>()));
        }
    }
    EXPECT_EQ(Contents("plain.txt"), "abc") << "a failed step changes no file";
}

// The second constructor throws while first is still open, so unwinding has to close first; the
// count of descriptors then returns to what it was, and the four bytes written are kept.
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

TEST_F(FileTest, ReplaceLeavesTheOldFileUntilCloseAndThenPutsTheWholeNewOneInPlace)
{
    // modeReplace shares no bit with modeCreate or with the access modes, which lie in 0x3, so it
    // can be combined with them without changing their meaning.
    EXPECT_EQ(CFile::modeReplace & (CFile::modeCreate | 0x3), 0u);
    const UINT replace = CFile::modeCreate | CFile::modeWrite | CFile::modeReplace;
    std::ofstream(m_folder / "doc.txt") << "old";
    CFile file(PathOf("doc.txt"), replace);
    file.Write("new ", 4);
    file.Write("contents", 8);
    // Both are counts of the bytes written, 4 + 8, although the file under the name still holds
    // the three old ones.
    EXPECT_EQ(file.GetLength(), 12u);
    EXPECT_EQ(file.GetPosition(), 12u);
    EXPECT_EQ(Contents("doc.txt"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), {}), 2)
        << "the new bytes wait beside the old file";

    char buf[4];
    // The refused calls run in the middle of a save, and the Close further down must still deliver
    // all twelve bytes, so a refusal may not spoil what was written.
    for (const auto& [what, act] :
         std::initializer_list<std::pair<const char*, std::function<void()>>>{
             {"read", [&] { file.Read(buf, 4); }},
             {"seek", [&] { file.Seek(0, CFile::begin); }},
             {"seek to the end", [&] { file.SeekToEnd(); }},
         }) {
        EXPECT_THROW(act(), CFileException) << what << " is not offered";
    }

    file.Close();
    EXPECT_EQ(Contents("doc.txt"), "new contents");
    EXPECT_EQ(scratch::ScratchFolder::NamesIn(m_folder), std::vector<std::string>{"doc.txt"});

    // Nothing is written and no old file exists, so Close alone has to make the empty file.
    CFile(PathOf("fresh.txt"), replace).Close();
    EXPECT_EQ(Contents("fresh.txt"), "") << "a file that was not there is made";
}

// Each row breaks a save in another way. Afterwards the old file must hold its exact bytes and be
// the only name in the folder, which shows that the temporary file is gone as well.
TEST_F(FileTest, AReplaceThatFailsLeavesTheOldFileByteForByteAndNoOtherFile)
{
    const UINT replace = CFile::modeCreate | CFile::modeWrite | CFile::modeReplace;
    // The line end of two bytes and the byte FF would show a text conversion or a lost last byte.
    const std::string old = "the old file\r\nwith every byte \xFF";
    const std::string big(1 << 16, 'x');
    struct Case {
        const char* what;
        std::function<void()> save;
        CFileException::Cause cause;  // none: no exception, as when one passed
        CFileException::Operation operation;
    };
    const Case cases[] = {
        {"the disk fills",
         [&] {
             // The save needs 65536 bytes where 4096 are allowed. Being declared first, the limit
             // is destroyed after the file.
             scratch::FileSizeLimit full(4096);
             CFile file(PathOf("doc.txt"), replace);
             file.Write(big.data(), static_cast<UINT>(big.size()));
             file.Close();
         },
         CFileException::diskFull, CFileException::writing},
        {"an exception passes before Close",
         [&] {
             // The file goes out of scope without Close, so its destructor must drop the new
             // bytes. The expected cause is none because nothing is thrown.
             CFile file(PathOf("doc.txt"), replace);
             file.Write(big.data(), static_cast<UINT>(big.size()));
         },
         CFileException::none, CFileException::writing},
        {"a pipe takes the name before Close",
         [&] {
             CFile file(PathOf("doc.txt"), replace);
             file.Write("new", 3);
             // The name is an ordinary file when the save begins and a pipe when it ends, so the
             // check made at opening is not enough: Close has to look at the target again.
             fs::rename(m_folder / "doc.txt", m_folder / "moved.txt");
             ASSERT_EQ(mkfifo(PathOf("doc.txt"), 0600), 0);
             try {
                 // The old file is put back under its name before the exception goes on, so that
                 // the checks shared by all rows hold here too.
                 file.Close();
             } catch (...) {
                 fs::remove(m_folder / "doc.txt");
                 fs::rename(m_folder / "moved.txt", m_folder / "doc.txt");
                 throw;
             }
         },
         CFileException::notRegularFile, CFileException::writing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The old contents are written anew for each row, so no row depends on what the one before
        // it left.
        scratch::WriteContents((m_folder / "doc.txt").string(), old);
        try {
            c.save();
            // Reached only when save returned without throwing, which is right just for the row
            // whose cause is none.
            EXPECT_EQ(c.cause, CFileException::none) << "no exception";
        } catch (const CFileException& e) {
            EXPECT_EQ(e.m_cause, c.cause);
            EXPECT_EQ(e.m_operation, c.operation);
            EXPECT_NE(e.GetErrorMessage().bytes().find("doc.txt"), std::string::npos);
        }
        EXPECT_EQ(Contents("doc.txt"), old);
        EXPECT_EQ(scratch::ScratchFolder::NamesIn(m_folder), std::vector<std::string>{"doc.txt"});
    }
}

// Both refusals must come from the constructor, before a byte is written: first a folder under the
// target's name, then a folder in which no new file may be made.
TEST_F(FileTest, AReplaceOntoAFolderOrInAFolderThatRefusesFailsAtOnce)
{
    const UINT replace = CFile::modeCreate | CFile::modeWrite | CFile::modeReplace;
    fs::create_directory(m_folder / "folder.txt");
    // The file inside would be missing if the folder had been emptied or replaced.
    std::ofstream(m_folder / "folder.txt" / "inside") << "kept";
    try {
        CFile(PathOf("folder.txt"), replace);
        ADD_FAILURE() << "a folder was opened to be replaced";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::accessDenied);
        EXPECT_EQ(e.m_operation, CFileException::creating);
    }
    EXPECT_EQ(Contents("folder.txt/inside"), "kept");
    EXPECT_EQ(scratch::ScratchFolder::NamesIn(m_folder), std::vector<std::string>{"folder.txt"});

    // A new file in a folder that a user other than root may not write; root itself writes
    // anywhere. (A file that is there and may be written is written in place.)
    fs::remove_all(m_folder / "folder.txt");
    std::ofstream(m_folder / "doc.txt") << "old";
    // This is mode 0755: users other than the owner may list and enter the folder but make nothing
    // in it.
    fs::permissions(m_folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(m_folder / "doc.txt", fs::perms::all);
    // Giving up root cannot be undone, so it happens in a child process. Its result tells what
    // went wrong: 0 is the expected refusal, 1 an opened file, 2 a wrong cause or a message
    // without the name, 10 and 11 a failed preparation.
    const int status = scratch::InChild([&] {
        // The group goes first, because after setuid the process no longer has the right to change
        // it.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 10;
        // When the tests run as an ordinary user, that user owns the folder and 0755 would let him
        // write, so the right is taken away. A child that was root may get EPERM, being no longer
        // the owner, and for it 0755 already refuses.
        if (chmod(m_folder.c_str(), 0555) != 0 && errno != EPERM) return 11;
        try {
            CFile file(PathOf("new.txt"), replace);
            return 1;
        } catch (const CFileException& e) {
            const bool named = e.GetErrorMessage().bytes().find("new.txt") != std::string::npos;
            return e.m_cause == CFileException::accessDenied && named ? 0 : 2;
        }
    });
    // The owner's rights come back before the checks, since entries of a folder without write
    // permission cannot be removed by an ordinary user.
    fs::permissions(m_folder, fs::perms::owner_all, fs::perm_options::add);
    EXPECT_TRUE(scratch::ExitedWith(status, 0)) << status;
    EXPECT_EQ(Contents("doc.txt"), "old");
    EXPECT_EQ(scratch::ScratchFolder::NamesIn(m_folder), std::vector<std::string>{"doc.txt"});
}

// Tries every name in five modes. Each attempt must throw notRegularFile and leave the identity of
// what the name stands for unchanged; at the end the folder must hold the same names, so no
// temporary file stayed behind.
TEST_F(FileTest, PipesDevicesAndLinksToThemAreRefusedInEveryModeAtOnceAndLeftAsTheyWere)
{
    ASSERT_EQ(mkfifo(PathOf("pipe"), 0600), 0);
    // A relative target is resolved from the folder the link lies in, so the bare name is enough.
    fs::create_symlink("pipe", m_folder / "link to pipe");
    std::vector<std::string> names = {"pipe", "link to pipe"};
    // Making a device usually takes root's rights; without them the test goes on with the pipe and
    // its link.
    if (scratch::MakeNullDevice((m_folder / "device").string())) {
        fs::create_symlink("device", m_folder / "link to device");
        names.insert(names.end(), {"device", "link to device"});
    } else {
        std::cout << "[ NOTE     ] no devices may be made here; pipes only\n";
    }
    // The step reported follows modeCreate: with it the failure is one of creating, without it one
    // of opening.
    const struct {
        UINT mode;
        CFileException::Operation operation;
    } modes[] = {
        {CFile::modeRead, CFileException::opening},
        {CFile::modeWrite, CFileException::opening},
        {CFile::modeReadWrite, CFileException::opening},
        {CFile::modeCreate | CFile::modeWrite, CFileException::creating},
        {CFile::modeCreate | CFile::modeWrite | CFile::modeReplace, CFileException::creating},
    };
    for (const std::string& name : names) {
        // Taken once before all the modes, so a change made by any of them shows in the comparison
        // after it.
        const scratch::Identity before = scratch::IdentityOf((m_folder / name).string());
        for (const auto& m : modes) {
            SCOPED_TRACE(testing::Message() << name << ", mode " << std::hex << m.mode);
            try {
                CFile(PathOf(name.c_str()), m.mode);
                ADD_FAILURE() << "opened";
            } catch (const CFileException& e) {
                EXPECT_EQ(e.m_cause, CFileException::notRegularFile);
                EXPECT_EQ(e.m_operation, m.operation);
                // The reason must follow the name directly: its position has to equal the position
                // of the name plus the name's length.
                EXPECT_EQ(e.GetErrorMessage().bytes().find(": it is not a regular file"),
                          e.GetErrorMessage().bytes().find(name) + name.size());
            }
            EXPECT_EQ(scratch::IdentityOf((m_folder / name).string()), before);
        }
    }
    // The names were added in the order they were made; sorted, the full list is device, link to
    // device, link to pipe, pipe.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(scratch::ScratchFolder::NamesIn(m_folder), names);
}

TEST(FileException, MessageNamesTheStepTheFileAndTheReason)
{
    const CFileException e(CFileException::accessDenied, CFileException::creating, "data.txt",
                           EISDIR);
    const std::string message = e.GetErrorMessage().bytes();
    // The comparison stops at the opening bracket, so the text inside it is not pinned; only the
    // full stop at the very end is checked as well.
    EXPECT_EQ(message.rfind("Cannot create the file data.txt: access is denied (", 0), 0u)
        << message;
    EXPECT_EQ(message.back(), '.');
    // Built without a system error number, the message has no part in brackets and ends right
    // after the reason.
    EXPECT_EQ(
        CFileException(CFileException::diskFull, CFileException::writing, "a").GetErrorMessage(),
        "Cannot write the file a: the disk is full.");
}
}  // namespace
