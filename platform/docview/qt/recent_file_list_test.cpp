// The recent-file list: newest first, each file once, at most its size, kept in the settings as
// soon as it changes, and shown in the File menu in place of the item that asks for it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <climits>
#include <filesystem>

#include "platform/core/testing/scratch_folder.h"
#include "platform/docview/recent_file_list.h"
#include "platform/testing/file_dialogs.h"
#include "platform/ui/cmd_target.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/menu.h"
#include "platform/ui/qt/program_settings.h"

namespace {
class RecentFiles : public ::testing::Test {
protected:
    CRecentFileList List() const { return CRecentFileList(4, "Test Company", "Recent Test"); }
    static std::vector<CString> Entries(const CRecentFileList& list)
    {
        std::vector<CString> entries;
        for (int i = 0; i < list.GetCount(); ++i)
            entries.push_back(list[i]);
        return entries;
    }

    testing_support::QtSettingsKeptAside settings;
};

TEST_F(RecentFiles, TheNewestComesFirstEachFileOnceAndTheOldestGoesBeyondTheSize)
{
    CRecentFileList list = List();
    for (const char* path : {"/a", "/b", "/a", "/c", "/d", "/e"})
        list.Add(path);
    EXPECT_EQ(Entries(list), (std::vector<CString>{"/e", "/d", "/c", "/a"}));
    EXPECT_EQ(list[4], "");
    // A file added again moves to the front and is not there twice.
    list.Add("/c");
    EXPECT_EQ(Entries(list), (std::vector<CString>{"/c", "/e", "/d", "/a"}));
    list.Add("/c");
    EXPECT_EQ(Entries(list), (std::vector<CString>{"/c", "/e", "/d", "/a"}));
    list.Remove(1);
    EXPECT_EQ(Entries(list), (std::vector<CString>{"/c", "/d", "/a"}));
    for (const int beyond : {-1, 3, 4})
        list.Remove(beyond);
    EXPECT_EQ(Entries(list), (std::vector<CString>{"/c", "/d", "/a"})) << "no entry at those";

    // What was written as it changed is what the next program reads.
    CRecentFileList next = List();
    next.ReadList();
    EXPECT_EQ(Entries(next), Entries(list));
    CRecentFileList smaller(2, "Test Company", "Recent Test");
    smaller.ReadList();
    EXPECT_EQ(Entries(smaller), (std::vector<CString>{"/c", "/d"}));
}

// A settings file written by hand, or by an older program, may name a file twice.
TEST_F(RecentFiles, AFileThatTheSettingsNameTwiceIsListedOnce)
{
    {
        QSettings stored("Test Company", "Recent Test");
        for (const auto& [key, path] :
             {std::pair{"File1", "/x"}, {"File2", "/y"}, {"File3", "/x"}, {"File4", "/y"}})
            stored.setValue(QString("Recent File List/") + key, path);
    }
    CRecentFileList list = List();
    list.ReadList();
    EXPECT_EQ(Entries(list), (std::vector<CString>{"/x", "/y"}));
    list.Add("/z");
    EXPECT_EQ(Entries(list), (std::vector<CString>{"/z", "/x", "/y"}));
}

TEST_F(RecentFiles, TheMenuShowsTheEntriesInPlaceOfItsItemOrTheGreyedRecentFile)
{
    CMenu menu;
    menu.AppendMenu(MF_STRING, ID_FILE_PRINT, "&Print...");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING | MF_GRAYED, ID_FILE_MRU_FILE1, "Recent File");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, ID_APP_EXIT, "E&xit");
    const auto texts = [&menu] {
        std::vector<CString> all;
        for (UINT i = 0; i < menu.GetMenuItemCount(); ++i) {
            CString text;
            menu.GetMenuString(i, text, MF_BYPOSITION);
            all.push_back(text);
        }
        return all;
    };
    const auto update = [&menu](const CRecentFileList& list) {
        CCmdUI state(&menu, 2, menu.GetMenuItemCount());
        list.UpdateMenu(&state);
    };

    CRecentFileList list = List();
    list.Add("/tmp/one");
    list.Add("/tmp/R&D notes");
    update(list);
    EXPECT_EQ(texts(), (std::vector<CString>{"&Print...", "", "&1 /tmp/R&&D notes", "&2 /tmp/one",
                                             "", "E&xit"}))
        << "an ampersand of a path is no mnemonic";
    EXPECT_EQ(menu.GetMenuItemID(3), ID_FILE_MRU_FILE1 + 1);
    EXPECT_FALSE(menu.GetMenuState(2, MF_BYPOSITION) & MF_GRAYED);

    // The next update replaces the entries of the last one.
    list.Remove(0);
    update(list);
    EXPECT_EQ(texts(), (std::vector<CString>{"&Print...", "", "&1 /tmp/one", "", "E&xit"}));
    list.Remove(0);
    update(list);
    EXPECT_EQ(texts(), (std::vector<CString>{"&Print...", "", "Recent File", "", "E&xit"}));
    EXPECT_TRUE(menu.GetMenuState(2, MF_BYPOSITION) & MF_GRAYED);

    // A key or a button of an entry is enabled only while the entry is there.
    list.Add("/tmp/one");
    list.Add("/tmp/two");
    for (UINT index = 0; index < 4; ++index) {
        CCmdUI entry(ID_FILE_MRU_FILE1 + index);
        list.UpdateMenu(&entry);
        EXPECT_EQ(entry.m_bEnabled, index < 2) << index;
    }
}

// Two programs of the same name at once, each with its own list on the one settings file.
TEST_F(RecentFiles, TwoProgramsKeepEachOthersEntriesNewestFirst)
{
    CRecentFileList first = List();
    CRecentFileList second = List();
    first.ReadList();
    second.ReadList();
    first.Add("/first/a");
    second.Add("/second/a");
    first.Add("/first/b");
    EXPECT_EQ(Entries(first), (std::vector<CString>{"/first/b", "/second/a", "/first/a"}));
    second.Add("/second/b");
    second.Add("/second/c");
    const std::vector<CString> newest{"/second/c", "/second/b", "/first/b", "/second/a"};
    EXPECT_EQ(Entries(second), newest);

    // Each stores its list as it ends, in either order.
    first.WriteList();
    second.WriteList();
    EXPECT_EQ(Entries(first), newest);
    CRecentFileList next = List();
    next.ReadList();
    EXPECT_EQ(Entries(next), newest);

    // An entry that one removes (its file has gone) does not come back with the other's list.
    first.Remove(3);
    second.WriteList();
    next.ReadList();
    EXPECT_EQ(Entries(next), (std::vector<CString>{"/second/c", "/second/b", "/first/b"}));

    const QString settingsFile = QSettings("Test Company", "Recent Test").fileName();
    EXPECT_EQ(QDir(QFileInfo(settingsFile).absolutePath()).entryList(QDir::Files),
              QStringList{QFileInfo(settingsFile).fileName()})
        << "the lock goes with each change";
}

TEST_F(RecentFiles, AnEntryLongerThanAPathCanBeIsLeftOut)
{
    const QString longest = "/" + QString(PATH_MAX - 2, 'n');
    {
        QSettings stored("Test Company", "Recent Test");
        stored.setValue("Recent File List/File1", "/" + QString(PATH_MAX - 1, 'x'));
        stored.setValue("Recent File List/File2", "/" + QString(PATH_MAX / 2, QChar(0x0436)));
        stored.setValue("Recent File List/File3", longest);
        stored.setValue("Recent File List/File4", "/short");
    }
    CRecentFileList list = List();
    list.ReadList();
    // A path is counted in the bytes of its name on the disk.
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list[0].GetLength(), PATH_MAX - 1);
    EXPECT_EQ(list[1], "/short");
}
// A settings file that is not a regular file is neither opened nor replaced: reading a pipe
// would block the program at its start, and storing the list over a link to a device would put
// a regular file in the device's place. The list lives on in the program alone, and standard
// error says why.
TEST_F(RecentFiles, SettingsThatAreNoRegularFileAreNeitherReadNorReplacedNorWaitedFor)
{
    const scratch::ScratchFolder folder("settings");
    const std::string settingsFile =
        qt_bridge::ProgramSettingsPath("Test Company", "Recent Test").toStdString();
    std::filesystem::create_directories(std::filesystem::path(settingsFile).parent_path());
    const std::string device = folder / "null";
    if (!scratch::MakeNullDevice(device)) GTEST_SKIP() << "devices can be made only as root";
    const std::string lockFile = settingsFile + ".lock";
    const struct {
        const char* what;
        std::string madeAt;
        std::function<bool()> make;
        const char* said;
    } cases[] = {
        {"a link to a device", settingsFile,
         [&] { return symlink(device.c_str(), settingsFile.c_str()) == 0; },
         " is not a regular file"},
        {"a pipe", settingsFile, [&] { return mkfifo(settingsFile.c_str(), 0600) == 0; },
         " is not a regular file"},
        {"a folder in place of Qt's lock", lockFile,
         [&] { return std::filesystem::create_directory(lockFile); }, " is a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.make());
        const scratch::Identity settingsBefore = scratch::IdentityOf(c.madeAt);
        const scratch::Identity deviceBefore = scratch::IdentityOf(device);
        testing::internal::CaptureStderr();
        const int status = scratch::InChild([this] {
            alarm(10);  // a blocked read ends the child
            CRecentFileList list = List();
            list.ReadList();
            list.Add("/notes");
            list.Add("/letter");
            return Entries(list) == std::vector<CString>{"/letter", "/notes"} ? 0 : 1;
        });
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(scratch::ExitedWith(status, 0)) << "status " << status;
        EXPECT_EQ(scratch::IdentityOf(c.madeAt), settingsBefore);
        EXPECT_EQ(scratch::IdentityOf(device), deviceBefore);
        EXPECT_NE(said.find(c.madeAt + c.said), std::string::npos) << said;
        EXPECT_EQ(said.find(c.madeAt, said.find(c.madeAt) + 1), std::string::npos)
            << "said once: " << said;
        std::filesystem::remove(c.madeAt);
    }
}

// A lock that cannot be made is not waited for: the list is stored without it, at once, and
// standard error says why.
TEST_F(RecentFiles, ALockThatCannotBeMadeIsNotWaitedFor)
{
    const std::string lock =
        qt_bridge::ProgramSettingsPath("Test Company", "Recent Test").toStdString() +
        ".recent-files.lock";
    std::filesystem::create_directories(lock);
    testing::internal::CaptureStderr();
    CRecentFileList list = List();
    list.Add("/notes");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Cannot lock " + lock + ": a folder is in its place."), std::string::npos)
        << said;
    CRecentFileList next = List();
    next.ReadList();
    EXPECT_EQ(Entries(next), std::vector<CString>{"/notes"});
    std::filesystem::remove(lock);
}
}  // namespace
