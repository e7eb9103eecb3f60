// The recent-file list: newest first, each file once, at most its size, kept in the settings as
// soon as it changes, and shown in the File menu in place of the item that asks for it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <climits>

#include "platform/docview/recent_file_list.h"
#include "platform/testing/file_dialogs.h"
#include "platform/ui/cmd_target.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/menu.h"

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
}  // namespace
