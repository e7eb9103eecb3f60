// A file that renaming would change is written in place: its other names, owner, group, access
// list and extended attributes stay, and a failure half-way gives back the old text.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/core/replacing_file.h"
#include "platform/core/testing/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using scratch::Contents;

bool Replace(const fs::path& path, const std::string& bytes)
{
    ReplacingFile file(path.string());
    return file.Open() && file.Write(bytes.data(), bytes.size()) && file.Commit();
}

// The value of an extended attribute; none when the file has no such attribute.
std::optional<std::string> Attribute(const fs::path& path, const char* name)
{
    char value[4096];
    const ssize_t size = lgetxattr(path.c_str(), name, value, sizeof value);
    if (size < 0) return std::nullopt;
    return std::string(value, std::size_t(size));
}

struct stat StatusOf(const fs::path& path)
{
    struct stat info {};
    stat(path.c_str(), &info);
    return info;
}

bool Succeeds(const std::string& command)
{
    return std::system(command.c_str()) == 0;
}

class InPlaceTest : public ::testing::Test {
protected:
    // As root, the folder becomes the unprivileged user's, so that he may save in it.
    void GiveFolderToOtherUser() const
    {
        if (geteuid() == 0) {
            ASSERT_EQ(chown(m_folder.c_str(), scratch::kOtherUser, scratch::kOtherGroup), 0);
        }
    }

    scratch::ScratchFolder m_scratch{"in_place"};
    const fs::path& m_folder = m_scratch.Path();
};

TEST_F(InPlaceTest, EveryNameOfAFileWithSeveralSeesTheNewText)
{
    for (const std::string text : {"a new text longer than the old one", "short"}) {
        SCOPED_TRACE(text);
        scratch::WriteContents(m_folder / "doc.txt", "the old text");
        ASSERT_EQ(chmod((m_folder / "doc.txt").c_str(), 0640), 0);
        fs::create_hard_link(m_folder / "doc.txt", m_folder / "other name.txt");
        const ino_t inode = StatusOf(m_folder / "doc.txt").st_ino;
        ASSERT_TRUE(Replace(m_folder / "doc.txt", text));
        EXPECT_EQ(Contents(m_folder / "doc.txt"), text);
        EXPECT_EQ(Contents(m_folder / "other name.txt"), text);
        EXPECT_EQ(StatusOf(m_folder / "doc.txt").st_ino, inode);
        EXPECT_EQ(StatusOf(m_folder / "doc.txt").st_mode & 07777, 0640u);
        EXPECT_EQ(m_scratch.Names(), (std::vector<std::string>{"doc.txt", "other name.txt"}));
        fs::remove(m_folder / "other name.txt");
    }
}

// By the file's owner, and by root, who may write every file: the file saved by renaming takes
// the access list over, and one that had none gets none from the folder's default list.
TEST_F(InPlaceTest, TheAccessListAndTheExtendedAttributesStayWhoeverSaves)
{
    if (!Succeeds("setfacl --version >/dev/null")) GTEST_SKIP() << "setfacl is not installed";
    GiveFolderToOtherUser();
    const fs::path listed = m_folder / "listed.txt", plain = m_folder / "plain.txt";
    for (const bool asOwner : {false, true}) {
        SCOPED_TRACE(asOwner ? "the owner saves" : "root or the owner saves");
        if (asOwner && geteuid() != 0) continue;  // the owner already saved
        scratch::WriteContents(listed, "old");
        scratch::WriteContents(plain, "old");
        if (geteuid() == 0) {
            for (const fs::path& path : {listed, plain})
                ASSERT_EQ(chown(path.c_str(), scratch::kOtherUser, scratch::kOtherGroup), 0);
        }
        ASSERT_TRUE(Succeeds("setfacl -m u:4242:rw,g:4243:r '" + listed.string() + "'"));
        ASSERT_TRUE(Succeeds("setfacl -d -m u:4244:r '" + m_folder.string() + "'"));
        ASSERT_EQ(setxattr(listed.c_str(), "user.origin", "scanner", 7, 0), 0);
        ASSERT_EQ(setxattr(plain.c_str(), "user.origin", "typed", 5, 0), 0);
        const auto acl = Attribute(listed, "system.posix_acl_access");
        ASSERT_TRUE(acl);
        const mode_t listedMode = StatusOf(listed).st_mode;
        const int status = scratch::InChild([&] {
            if (asOwner && !scratch::AsUnprivilegedUser()) return 10;
            return Replace(listed, "new") && Replace(plain, "new") ? 0 : 1;
        });
        ASSERT_TRUE(scratch::ExitedWith(status, 0)) << status;
        EXPECT_EQ(Contents(listed), "new");
        EXPECT_EQ(Attribute(listed, "system.posix_acl_access"), acl);
        EXPECT_EQ(Attribute(listed, "user.origin"), "scanner");
        EXPECT_EQ(StatusOf(listed).st_mode, listedMode);
        EXPECT_EQ(Attribute(plain, "system.posix_acl_access"), std::nullopt)
            << "no access list from the folder's default";
        EXPECT_EQ(Attribute(plain, "user.origin"), "typed");
        EXPECT_EQ(m_scratch.Names(), (std::vector<std::string>{"listed.txt", "plain.txt"}));
        ASSERT_TRUE(Succeeds("setfacl -b -k '" + m_folder.string() + "'"));
    }
}

TEST_F(InPlaceTest, RootSavingAnotherUsersFileLeavesItHis)
{
    if (geteuid() != 0) GTEST_SKIP() << "only root may save another user's file";
    const fs::path doc = m_folder / "doc.txt";
    scratch::WriteContents(doc, "old");
    ASSERT_EQ(chown(doc.c_str(), scratch::kOtherUser, scratch::kOtherGroup), 0);
    ASSERT_EQ(chmod(doc.c_str(), 0640), 0);
    ASSERT_TRUE(Replace(doc, "new"));
    const struct stat info = StatusOf(doc);
    EXPECT_EQ(Contents(doc), "new");
    EXPECT_EQ(info.st_uid, scratch::kOtherUser);
    EXPECT_EQ(info.st_gid, scratch::kOtherGroup);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// A file that all may write: in a folder that its user may not write (root's, or his own made
// read-only), and, as root, root's file in the user's folder, which the user may not give root.
TEST_F(InPlaceTest, ASharedFileIsSavedWhereRenamingCannotKeepItAsItIs)
{
    const bool root = geteuid() == 0;
    struct Case {
        const char* what;
        bool folderIsTheUsers;
        mode_t folderMode;
    };
    for (const Case& c : {Case{"in a folder the user may not write", false, 0555},
                          Case{"root's file in the user's folder", true, 0755}}) {
        SCOPED_TRACE(c.what);
        if (!root && c.folderIsTheUsers) continue;  // no other user's file can be made
        const fs::path shared = m_folder / "shared", doc = shared / "doc.txt";
        fs::create_directory(shared);
        scratch::WriteContents(doc, "old");
        ASSERT_EQ(chmod(doc.c_str(), 0666), 0);
        ASSERT_EQ(chmod(m_folder.c_str(), 0755), 0);
        if (c.folderIsTheUsers) {
            ASSERT_EQ(chown(shared.c_str(), scratch::kOtherUser, scratch::kOtherGroup), 0);
        }
        ASSERT_EQ(chmod(shared.c_str(), c.folderMode), 0);
        const struct stat before = StatusOf(doc);
        const int status = scratch::InChild([&] {
            if (!scratch::AsUnprivilegedUser()) return 10;
            return Replace(doc, "the new text") ? 0 : 1;
        });
        ASSERT_EQ(chmod(shared.c_str(), 0755), 0);
        EXPECT_TRUE(scratch::ExitedWith(status, 0)) << status;
        EXPECT_EQ(Contents(doc), "the new text");
        const struct stat after = StatusOf(doc);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(scratch::ScratchFolder::NamesIn(shared), std::vector<std::string>{"doc.txt"});
        fs::remove_all(shared);
    }
}

// The new text goes over the old one only once it is all there; a write that fails on the way
// (here the file-size limit, past which no byte goes) gives the old text back.
TEST_F(InPlaceTest, AFailureHalfWayGivesBackTheOldText)
{
    const fs::path doc = m_folder / "doc.txt";
    const std::string old = "the old text, which must survive";
    scratch::WriteContents(doc, old);
    fs::create_hard_link(doc, m_folder / "link.txt");
    const std::string text(64 * 1024, 'n');
    ReplacingFile file(doc.string());
    ASSERT_TRUE(file.Open());
    ASSERT_TRUE(file.Write(text.data(), text.size()));
    {
        const scratch::FileSizeLimit full(4096);
        EXPECT_FALSE(file.Commit());
    }
    EXPECT_EQ(file.Error(), EFBIG);
    EXPECT_EQ(Contents(doc), old);
    EXPECT_EQ(Contents(m_folder / "link.txt"), old);
    EXPECT_EQ(m_scratch.Names(), (std::vector<std::string>{"doc.txt", "link.txt"}));
}

}  // namespace
