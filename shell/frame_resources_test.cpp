// The resource set that the shell builds for a document/view program from its name.
#include "shell/frame_resources.h"

#include <gtest/gtest.h>

#include "platform/ui/command_ids.h"
#include "platform/ui/menu.h"

namespace {
// The set of a document/view program, built apart from this binary's own resources.
const ResourceSet& SerializerSet()
{
    // Built once and shared, so the references the tests take from it stay valid until the program
    // ends.
    static const ResourceSet set =
        FrameResources("Serializer", {RGB(0, 0, 128), RGB(255, 255, 255), 'S'},
                       {RGB(128, 128, 128), RGB(255, 255, 255), 'D'});
    return set;
}

// Turns one menu level into plain strings that can be compared in a single step. A separator
// becomes a dash and a greyed item gets a suffix; nested items are not followed.
std::vector<std::string> Texts(const std::vector<MenuTemplate>& items)
{
    std::vector<std::string> texts;
    for (const MenuTemplate& item : items) {
        std::string text = (item.flags & MF_SEPARATOR) ? "-" : item.text.bytes();
        if (item.flags & MF_GRAYED) text += " (greyed)";
        texts.push_back(text);
    }
    return texts;
}

TEST(FrameResources, StringsCarryTheProgramsName)
{
    const ResourceSet& set = SerializerSet();
    EXPECT_STREQ(set.strings.at(128),
                 "Serializer\n\nSerializer\n\n\nSerializer.Document\nSerializer.Document");
    EXPECT_STREQ(set.strings.at(IDS_APP_TITLE), "Serializer");
    EXPECT_STREQ(set.strings.at(IDS_IDLEMESSAGE), "Ready");
    EXPECT_STREQ(set.strings.at(100),
                 "OLE initialization failed.  Make sure that the OLE "
                 "libraries are the correct version.");
    // Sixteen recent-file ids, both ends included.
    for (UINT id = 57616; id <= 57631; ++id)
        EXPECT_STREQ(set.strings.at(id), "Open this document");
    // The close command gives 0x60 / 16 = 6, so its prompt is string 61190.
    EXPECT_STREQ(set.strings.at(61184 + (0xF060 - 0xF000) / 16),
                 "Close the active window and prompts to save the documents");
    EXPECT_EQ(set.dialogs.at(100).caption, "About Serializer");
    // Each count is 0 or 1, so the sum is 2 only when both icons are present.
    EXPECT_EQ(set.icons.count(128) + set.icons.count(129), 2u);
}

TEST(FrameResources, MenuKeysAndToolBarOfTheDocumentPrograms)
{
    const std::vector<MenuTemplate>& menu = SerializerSet().menus.at(128);
    EXPECT_EQ(Texts(menu), (std::vector<std::string>{"&File", "&Edit", "&View", "&Help"}));
    EXPECT_EQ(
        Texts(menu[0].items),
        (std::vector<std::string>{"&New\tCtrl+N", "&Open...\tCtrl+O", "&Save\tCtrl+S",
                                  "Save &As...", "-", "&Print...\tCtrl+P", "Print Pre&view",
                                  "P&rint Setup...", "-", "Recent File (greyed)", "-", "E&xit"}));
    EXPECT_EQ(Texts(menu[3].items), std::vector<std::string>{"&About Serializer..."});

    std::vector<WORD> commands;
    // Table order is kept and repeats are not removed, so a command with two keys appears twice,
    // as 57643 does for Undo.
    for (const ACCEL& accel : SerializerSet().accelerators.at(128))
        commands.push_back(accel.cmd);
    EXPECT_EQ(commands, (std::vector<WORD>{57600, 57601, 57603, 57607, 57643, 57635, 57634, 57637,
                                           57643, 57635, 57634, 57637, 57680, 57681}));

    const ToolBarTemplate& toolBar = SerializerSet().toolBars.at(128);
    // The zeros are the separators. Writing the ids as numbers checks their values as well as the
    // order of the buttons.
    EXPECT_EQ(toolBar.buttons,
              (std::vector<UINT>{57600, 57601, 57603, 0, 57635, 57634, 57637, 0, 57607, 57664}));
    const BitmapTemplate& bitmap = SerializerSet().bitmaps.at(128);
    // Eight pictures, each 16 pixels wide, make 128.
    EXPECT_EQ(bitmap.width, 128);
    EXPECT_EQ(bitmap.height, 15);
    // Every row must have one character per pixel of the width, since a shorter row would leave
    // part of the last picture undefined.
    for (const std::string& row : bitmap.rows)
        EXPECT_EQ(row.size(), 128u);
}
}  // namespace
