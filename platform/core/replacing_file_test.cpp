#include "platform/core/replacing_file.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/testing/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ReplacingFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "replacing-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { fs::remove_all(m_folder); }

    bool Replace(const fs::path& path, const std::string& bytes)
    {
        ReplacingFile file(path.string());
        return file.Open() && file.Write(bytes.data(), bytes.size()) && file.Commit();
    }

    fs::path m_folder;
};

TEST_F(ReplacingFileTest, ALinkKeepsPointingAtTheFileWhichGetsTheNewBytes)
{
    std::ofstream(m_folder / "picture.png") << "old";
    fs::create_symlink("picture.png", m_folder / "link.png");
    ASSERT_TRUE(Replace(m_folder / "link.png", "new"));
    EXPECT_TRUE(fs::is_symlink(m_folder / "link.png"));
    EXPECT_EQ(Contents(m_folder / "picture.png"), "new");
}

TEST_F(ReplacingFileTest, TheLongestNameAFolderTakesStillGetsATemporaryFile)
{
    const fs::path longest = m_folder / (std::string(251, 'n') + ".png");
    ASSERT_TRUE(Replace(longest, "bytes"));
    EXPECT_EQ(Contents(longest), "bytes");
}

TEST_F(ReplacingFileTest, WithoutCommitNothingIsLeftBehind)
{
    {
        ReplacingFile file((m_folder / "never.png").string());
        ASSERT_TRUE(file.Open());
        ASSERT_TRUE(file.Write("abc", 3));
    }
    EXPECT_TRUE(fs::is_empty(m_folder));
}

TEST_F(ReplacingFileTest, ATargetThatIsNoRegularFileIsRefusedAndLeftAsItWas)
{
    ASSERT_EQ(mkfifo((m_folder / "pipe.png").c_str(), 0600), 0);
    fs::create_symlink("pipe.png", m_folder / "link to pipe.png");
    fs::create_directory(m_folder / "folder.png");
    fs::create_symlink("folder.png", m_folder / "link to folder.png");
    std::vector<std::string> names = {"pipe.png", "link to pipe.png", "folder.png",
                                      "link to folder.png"};
    if (scratch::MakeNullDevice((m_folder / "device.png").string())) {
        fs::create_symlink(m_folder / "device.png", m_folder / "link to device.png");
        names.insert(names.end(), {"device.png", "link to device.png"});
    } else {
        std::cout << "[ NOTE     ] no devices may be made here; pipes and folders only\n";
    }
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string path = (m_folder / name).string();
        const scratch::Identity before = scratch::IdentityOf(path);
        ReplacingFile file(path);
        EXPECT_FALSE(file.Open());
        EXPECT_TRUE(file.RefusedTarget());
        EXPECT_EQ(file.Error(), name.find("folder") != std::string::npos ? EISDIR : 0);
        EXPECT_FALSE(file.Write("x", 1));
        EXPECT_FALSE(file.Commit());
        EXPECT_EQ(scratch::IdentityOf(path), before);
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(scratch::ScratchFolder::NamesIn(m_folder), names);
}

TEST_F(ReplacingFileTest, ATargetThatBecomesAPipeBeforeCommitIsLeftAsItIs)
{
    ReplacingFile file((m_folder / "picture.png").string());
    ASSERT_TRUE(file.Open());
    ASSERT_TRUE(file.Write("abc", 3));
    ASSERT_EQ(mkfifo((m_folder / "picture.png").c_str(), 0600), 0);
    EXPECT_FALSE(file.Commit());
    EXPECT_TRUE(file.RefusedTarget());
    EXPECT_TRUE(fs::is_fifo(m_folder / "picture.png"));
    EXPECT_EQ(scratch::ScratchFolder::NamesIn(m_folder), std::vector<std::string>{"picture.png"});
}

TEST_F(ReplacingFileTest, TheNewFileKeepsThePermissionBitsAndTheGroupOfTheOldOne)
{
    // Modes that no usual umask gives a new file.
    for (const mode_t mode : {0640, 0604, 0750}) {
        SCOPED_TRACE(testing::Message() << std::oct << mode);
        std::ofstream(m_folder / "doc.txt") << "old";
        ASSERT_EQ(chmod((m_folder / "doc.txt").c_str(), mode), 0);
        ASSERT_TRUE(Replace(m_folder / "doc.txt", "new"));
        struct stat info {};
        ASSERT_EQ(stat((m_folder / "doc.txt").c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, mode);
        EXPECT_EQ(Contents(m_folder / "doc.txt"), "new");
    }

    // A group other than the user's own: any for root, else one the user is a member of.
    gid_t other = 4242;
    if (geteuid() != 0) {
        gid_t groups[64];
        const int count = getgroups(64, groups);
        const auto found = std::find_if(groups, groups + std::max(count, 0),
                                        [](gid_t g) { return g != getegid(); });
        if (found == groups + std::max(count, 0)) GTEST_SKIP() << "the user has one group only";
        other = *found;
    }
    ASSERT_EQ(chown((m_folder / "doc.txt").c_str(), static_cast<uid_t>(-1), other), 0);
    ASSERT_EQ(chmod((m_folder / "doc.txt").c_str(), 02750), 0);
    ASSERT_TRUE(Replace(m_folder / "doc.txt", "newer"));
    struct stat info {};
    ASSERT_EQ(stat((m_folder / "doc.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_gid, other);
    EXPECT_EQ(info.st_mode & 07777, 02750u) << "the set-group-ID bit survives the new group";
}

// A child process saves, stops half-way and waits until the test ends it with a signal.
TEST_F(ReplacingFileTest, ASaveEndedBySigtermOrSigintLeavesNoTemporaryFile)
{
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        std::ofstream(m_folder / "doc.txt") << "old";
        int ready[2], hold[2];
        ASSERT_EQ(pipe(ready), 0);
        ASSERT_EQ(pipe(hold), 0);
        const pid_t child = fork();
        if (child == 0) {
            // As in a program just started, whatever the test's own shell ignores.
            std::signal(SIGTERM, SIG_DFL);
            std::signal(SIGINT, SIG_DFL);
            ReplacingFile file((m_folder / "doc.txt").string());
            const bool written = file.Open() && file.Write("half of the new", 15);
            char byte = written ? 1 : 0;
            if (write(ready[1], &byte, 1) != 1) _exit(2);
            // The test's end of the pipe closes only if it fails before the signal.
            while (read(hold[0], &byte, 1) < 0 && errno == EINTR) {
            }
            _exit(3);
        }
        close(ready[1]);
        close(hold[0]);
        char written = 0;
        ASSERT_EQ(read(ready[0], &written, 1), 1);
        EXPECT_EQ(written, 1);
        EXPECT_EQ(scratch::ScratchFolder::NamesIn(m_folder).size(), 2u)
            << "the temporary file is there while the save runs";
        kill(child, signal);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        close(ready[0]);
        close(hold[1]);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal)
            << "the signal still ends the process";
        EXPECT_EQ(scratch::ScratchFolder::NamesIn(m_folder), std::vector<std::string>{"doc.txt"});
        EXPECT_EQ(Contents(m_folder / "doc.txt"), "old");
    }
}

TEST_F(ReplacingFileTest, AProgramsOwnHandlingOfASignalIsLeftAlone)
{
    const int status = scratch::InChild([this] {
        std::signal(SIGTERM, SIG_IGN);
        ReplacingFile file((m_folder / "doc.txt").string());
        if (!file.Open()) return 1;
        raise(SIGTERM);
        return std::signal(SIGTERM, SIG_DFL) == SIG_IGN && file.Commit() ? 0 : 2;
    });
    EXPECT_TRUE(scratch::ExitedWith(status, 0)) << status;
    EXPECT_EQ(scratch::ScratchFolder::NamesIn(m_folder), std::vector<std::string>{"doc.txt"});
}

}  // namespace
