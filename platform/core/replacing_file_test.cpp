#include "platform/core/replacing_file.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>

#include "platform/core/file.h"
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
    bool Replace(const fs::path& path, const std::string& bytes)
    {
        ReplacingFile file(path.string());
        return file.Open() && file.Write(bytes.data(), bytes.size()) && file.Commit();
    }

    scratch::ScratchFolder m_scratch{"replacing"};
    const fs::path& m_folder = m_scratch.Path();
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
TEST_F(ReplacingFileTest, ASaveEndedBySigtermSigintSighupOrSigquitLeavesNoTemporaryFile)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(strsignal(signal));
        std::ofstream(m_folder / "doc.txt") << "old";
        int ready[2], hold[2];
        ASSERT_EQ(pipe(ready), 0);
        ASSERT_EQ(pipe(hold), 0);
        const pid_t child = fork();
        if (child == 0) {
            // As in a program just started, whatever the test's own shell ignores.
            for (const int each : {SIGTERM, SIGINT, SIGHUP, SIGQUIT})
                std::signal(each, SIG_DFL);
            // SIGQUIT's default action also dumps the core, which no test wants.
            const rlimit noCore{0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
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

// Run as a user who is not root: root may write every file, so nothing would be refused.
TEST_F(ReplacingFileTest, AFileTheUserMayNotWriteIsRefusedThoughItsFolderMayBeWritten)
{
    const bool root = geteuid() == 0;
    std::ofstream(m_folder / "read-only.txt") << "old";
    std::ofstream(m_folder / "theirs.txt") << "old";
    std::ofstream(m_folder / "mine.txt") << "old";
    chmod((m_folder / "read-only.txt").c_str(), 0444);
    if (root) {
        // The folder and two of the files become the other user's; the third stays root's.
        for (const char* name : {"", "read-only.txt", "mine.txt"})
            ASSERT_EQ(chown((m_folder / name).c_str(), scratch::kOtherUser, scratch::kOtherGroup),
                      0);
    } else {
        std::cout << "[ NOTE     ] not root: no file of another user can be made here\n";
    }
    const int status = scratch::InChild([&] {
        if (!scratch::AsUnprivilegedUser()) return 10;
        int result = 0;
        for (const char* name : {"read-only.txt", "theirs.txt"}) {
            if (!root && std::string_view(name) == "theirs.txt") continue;
            ReplacingFile file((m_folder / name).string());
            if (file.Open() || file.Error() != EACCES || file.RefusedTarget()) result |= 1;
            if (file.Write("new", 3) || file.Commit()) result |= 2;
        }
        // The message a save shows.
        try {
            CFile file((m_folder / "read-only.txt").c_str(),
                       CFile::modeCreate | CFile::modeWrite | CFile::modeReplace);
            result |= 4;
        } catch (const CFileException& e) {
            if (e.GetErrorMessage().bytes() != "Cannot create the file " +
                                                   (m_folder / "read-only.txt").string() +
                                                   ": access is denied (Permission denied).")
                result |= 8;
        }
        ReplacingFile mine((m_folder / "mine.txt").string());
        if (!(mine.Open() && mine.Write("new", 3) && mine.Commit())) result |= 16;
        return result;
    });
    EXPECT_TRUE(scratch::ExitedWith(status, 0)) << "exit code " << WEXITSTATUS(status);
    EXPECT_EQ(Contents(m_folder / "read-only.txt"), "old");
    EXPECT_EQ(Contents(m_folder / "theirs.txt"), "old");
    EXPECT_EQ(Contents(m_folder / "mine.txt"), "new");
    struct stat info {};
    ASSERT_EQ(stat((m_folder / "theirs.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, geteuid()) << "the file keeps its owner";
    EXPECT_EQ(scratch::ScratchFolder::NamesIn(m_folder),
              (std::vector<std::string>{"mine.txt", "read-only.txt", "theirs.txt"}));
}

// A folder that may be written and entered but not listed (mode 0300) takes the save; only the
// files that earlier saves left there cannot be looked for.
TEST_F(ReplacingFileTest, AFolderThatMayBeWrittenButNotListedStillTakesTheSave)
{
    const fs::path drop = m_folder / "drop box";
    ASSERT_TRUE(fs::create_directory(drop));
    std::ofstream(drop / "doc.txt") << "old";
    if (geteuid() == 0) {
        for (const fs::path& path : {m_folder, drop, drop / "doc.txt"})
            ASSERT_EQ(chown(path.c_str(), scratch::kOtherUser, scratch::kOtherGroup), 0);
    }
    ASSERT_EQ(chmod(drop.c_str(), 0300), 0);
    const int status = scratch::InChild([&] {
        if (!scratch::AsUnprivilegedUser()) return 10;
        ReplacingFile file((drop / "doc.txt").string());
        return file.Open() && file.Write("new", 3) && file.Commit() ? 0 : 1;
    });
    ASSERT_EQ(chmod(drop.c_str(), 0700), 0);
    EXPECT_TRUE(scratch::ExitedWith(status, 0)) << "exit code " << WEXITSTATUS(status);
    EXPECT_EQ(Contents(drop / "doc.txt"), "new");
    EXPECT_EQ(scratch::ScratchFolder::NamesIn(drop), std::vector<std::string>{"doc.txt"});
}

TEST_F(ReplacingFileTest, ADanglingLinkIsWrittenThroughAndALoopOfLinksIsRefused)
{
    // A link to a file that is not there yet, and a link to that link.
    fs::create_symlink("new.txt", m_folder / "link.txt");
    fs::create_symlink(m_folder / "link.txt", m_folder / "link to link.txt");
    ASSERT_TRUE(Replace(m_folder / "link to link.txt", "through"));
    EXPECT_EQ(fs::read_symlink(m_folder / "link.txt"), "new.txt");
    EXPECT_EQ(fs::read_symlink(m_folder / "link to link.txt"), m_folder / "link.txt");
    EXPECT_EQ(Contents(m_folder / "new.txt"), "through");

    fs::create_symlink("loop b", m_folder / "loop a");
    fs::create_symlink("loop a", m_folder / "loop b");
    const scratch::Identity before = scratch::IdentityOf((m_folder / "loop a").string());
    ReplacingFile loop((m_folder / "loop a").string());
    EXPECT_FALSE(loop.Open());
    EXPECT_EQ(loop.Error(), ELOOP);
    EXPECT_FALSE(loop.Commit());
    EXPECT_EQ(scratch::IdentityOf((m_folder / "loop a").string()), before);
    try {
        CFile file((m_folder / "loop a").c_str(),
                   CFile::modeCreate | CFile::modeWrite | CFile::modeReplace);
        ADD_FAILURE() << "a loop of links was written";
    } catch (const CFileException& e) {
        EXPECT_NE(e.GetErrorMessage().bytes().find(std::string("(") + strerror(ELOOP) + ")"),
                  std::string::npos)
            << e.GetErrorMessage().bytes();
    }
    EXPECT_EQ(
        scratch::ScratchFolder::NamesIn(m_folder),
        (std::vector<std::string>{"link to link.txt", "link.txt", "loop a", "loop b", "new.txt"}));
}

// What a save that was killed outright leaves is gone with the next save of the same file;
// what a running save has, or what belongs to another file, stays.
TEST_F(ReplacingFileTest, ASaveRemovesTheTemporaryFilesThatSavesOfProcessesNowGoneLeft)
{
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    const std::string dead = std::to_string(gone);
    const std::vector<std::string> stale = {".doc.txt." + dead + ".0.tmp",
                                            ".doc.txt." + dead + ".17.tmp"};
    const std::vector<std::string> kept = {
        ".doc.txt.1.0.tmp",                                      // a process that runs
        ".doc.txt." + std::to_string(getpid()) + ".999999.tmp",  // this one
        ".other.txt." + dead + ".0.tmp",                         // another file's
        ".doc.txt." + dead + ".tmp",                             // no temporary file's name
        ".doc.txt.notes.0.tmp",
    };
    for (const auto& names : {stale, kept}) {
        for (const std::string& name : names)
            std::ofstream(m_folder / name) << "debris";
    }
    ASSERT_TRUE(Replace(m_folder / "doc.txt", "new"));
    std::vector<std::string> expected = kept;
    expected.push_back("doc.txt");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(scratch::ScratchFolder::NamesIn(m_folder), expected);
}

// A path as long as a path may be opens; its temporary file's whole path would be longer.
TEST_F(ReplacingFileTest, ThePathAsLongAsAPathMayBeIsReplaced)
{
    std::string path = m_folder.string();
    while (path.size() + 1 + 200 + 1 + 20 < PATH_MAX - 1) {
        path.append(1, '/').append(200, 'd');
        ASSERT_TRUE(fs::create_directory(path));
    }
    const std::size_t nameLength = PATH_MAX - 1 - path.size() - 1;
    path.append(1, '/').append(nameLength, 'n');
    ASSERT_EQ(path.size(), std::size_t(PATH_MAX - 1));
    std::ofstream(path) << "old";
    ASSERT_EQ(Contents(path), "old") << "a path that opens";
    ASSERT_TRUE(Replace(path, "new"));
    EXPECT_EQ(Contents(path), "new");
    EXPECT_EQ(scratch::ScratchFolder::NamesIn(fs::path(path).parent_path()).size(), 1u);
}

// Before Commit the bytes are the target's, and its own mode may be narrower than a new file's.
TEST_F(ReplacingFileTest, TheTemporaryFileMayBeReadByTheUserAloneUntilItTakesTheFilesPlace)
{
    const mode_t savedMask = umask(022);
    struct Case {
        const char* what;
        mode_t mode;  // 0: no file there
        mode_t after;
    };
    for (const Case& c : {Case{"a new file", 0, 0644}, Case{"a file all may read", 0644, 0644},
                          Case{"a private file", 0600, 0600}}) {
        SCOPED_TRACE(c.what);
        fs::remove(m_folder / "doc.txt");
        if (c.mode != 0) {
            std::ofstream(m_folder / "doc.txt") << "old";
            ASSERT_EQ(chmod((m_folder / "doc.txt").c_str(), c.mode), 0);
        }
        ReplacingFile file((m_folder / "doc.txt").string());
        ASSERT_TRUE(file.Open());
        ASSERT_TRUE(file.Write("secret", 6));
        for (const std::string& name : scratch::ScratchFolder::NamesIn(m_folder)) {
            if (name == "doc.txt") continue;
            struct stat info {};
            ASSERT_EQ(stat((m_folder / name).c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 07777, 0600u) << name;
        }
        ASSERT_TRUE(file.Commit());
        struct stat info {};
        ASSERT_EQ(stat((m_folder / "doc.txt").c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.after);
    }
    umask(savedMask);
}

// A save run by save_from_input under strace, which records its calls to the system and makes
// the ones it is told to fail.
class TracedSaveTest : public ReplacingFileTest {
protected:
    void SetUp() override
    {
        if (std::system("strace -qq -o /dev/null true 2>/dev/null") != 0)
            GTEST_SKIP() << "strace cannot trace here";
    }

    // The exit status of the save of bytes as path, strace given options.
    int Save(const std::string& options, const fs::path& path, const std::string& bytes)
    {
        scratch::WriteContents(m_log.Path() / "input", bytes);
        // LeakSanitizer, in the asan build, cannot run under a tracer.
        const std::string command =
            "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 "
            "strace -f -qq -y -o '" +
            (m_log.Path() / "calls").string() + "' " + options + " " SAVE_FROM_INPUT " '" +
            path.string() + "' < '" + (m_log.Path() / "input").string() + "' 2>/dev/null";
        return std::system(command.c_str());
    }
    std::vector<std::string> Calls() const
    {
        std::vector<std::string> calls;
        std::ifstream in(m_log.Path() / "calls");
        for (std::string line; std::getline(in, line);)
            calls.push_back(line);
        return calls;
    }

    scratch::ScratchFolder m_log{"traced_save"};
};

TEST_F(TracedSaveTest, TheFolderIsSyncedAfterTheRenameThatPutsTheFileInPlace)
{
    std::ofstream(m_folder / "doc.txt") << "old";
    ASSERT_EQ(Save("-e trace=rename,renameat,renameat2,fsync,fdatasync,syncfs",
                   m_folder / "doc.txt", "new"),
              0);
    EXPECT_EQ(Contents(m_folder / "doc.txt"), "new");
    const std::vector<std::string> calls = Calls();
    const auto rename = std::find_if(calls.begin(), calls.end(), [](const std::string& call) {
        return call.find(" rename") != std::string::npos;
    });
    ASSERT_NE(rename, calls.end());
    const bool synced = std::any_of(rename, calls.end(), [&](const std::string& call) {
        return call.find("fsync(") != std::string::npos &&
               call.find("<" + m_folder.string() + ">") != std::string::npos;
    });
    std::ostringstream all;
    for (const std::string& call : calls)
        all << call << '\n';
    EXPECT_TRUE(synced) << all.str();
}

// Each step after the bytes are written may fail; a failure is reported, never a success.
TEST_F(TracedSaveTest, AFailedModeChangeRenameOrFolderSyncFailsTheSave)
{
    struct Case {
        const char* what;
        const char* inject;
        const char* left;  // what the file holds after the failed save
    };
    const Case cases[] = {
        {"mode", "-e inject=fchmod:error=EPERM", "old"},
        {"rename", "-e inject=rename,renameat,renameat2:error=EIO", "old"},
        // The second sync is the folder's, after the new file took the name.
        {"folder sync", "-e inject=fsync:error=EIO:when=2", "new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scratch::WriteContents((m_folder / "doc.txt").string(), "old");
        const int status = Save(c.inject, m_folder / "doc.txt", "new");
        EXPECT_TRUE(scratch::ExitedWith(status, 1)) << status;
        EXPECT_EQ(Contents(m_folder / "doc.txt"), c.left);
        EXPECT_EQ(scratch::ScratchFolder::NamesIn(m_folder), std::vector<std::string>{"doc.txt"});
    }
}

// SIGTERM comes as the new text starts to go over the old one (the backup of the old text is
// the first positioned write, the new text's blocks the next ones): it ends the program only
// once the file is whole again, here with the new text.
TEST_F(TracedSaveTest, ASignalThatEndsTheProgramDuringAnInPlaceSaveWaitsUntilTheFileIsWhole)
{
    scratch::WriteContents((m_folder / "doc.txt").string(), "old");
    fs::create_hard_link(m_folder / "doc.txt", m_folder / "link.txt");
    const std::string text(3 << 20, 'n');  // three blocks of the copy
    const int status = Save("-e inject=pwrite64:signal=SIGTERM:when=2", m_folder / "doc.txt", text);
    EXPECT_FALSE(scratch::ExitedWith(status, 0)) << "the signal still ends the program";
    EXPECT_TRUE(Contents(m_folder / "link.txt") == text) << "not the whole new text";
    EXPECT_EQ(scratch::ScratchFolder::NamesIn(m_folder),
              (std::vector<std::string>{"doc.txt", "link.txt"}));
}

// Killed outright as the new text starts to go over the old one, the program leaves the old
// text whole beside the file, until the next save of the file removes it.
TEST_F(TracedSaveTest, AProgramKilledDuringAnInPlaceSaveLeavesTheOldTextBesideTheFile)
{
    const std::string old = "the old text";
    scratch::WriteContents((m_folder / "doc.txt").string(), old);
    fs::create_hard_link(m_folder / "doc.txt", m_folder / "link.txt");
    const std::string text(3 << 20, 'n');
    Save("-e inject=pwrite64:signal=SIGKILL:when=2", m_folder / "doc.txt", text);
    std::vector<std::string> copies;
    for (const std::string& name : scratch::ScratchFolder::NamesIn(m_folder)) {
        if (name.starts_with('.') && Contents(m_folder / name) == old) copies.push_back(name);
    }
    EXPECT_EQ(copies.size(), 1u) << "the old text beside the file";
    ASSERT_TRUE(Replace(m_folder / "doc.txt", "newer"));
    EXPECT_EQ(Contents(m_folder / "link.txt"), "newer");
    EXPECT_EQ(scratch::ScratchFolder::NamesIn(m_folder),
              (std::vector<std::string>{"doc.txt", "link.txt"}));
}

}  // namespace
