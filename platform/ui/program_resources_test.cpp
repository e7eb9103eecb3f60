// The resource set and the application object of the class library's own tests, and how the
// class library finds what the registered set holds.
#include <gtest/gtest.h>

#include "platform/ui/testing/button_test_dialog.h"
#include "platform/ui/testing/label_test_dialog.h"
#include "platform/ui/testing/mnemonic_test_dialog.h"
#include "platform/ui/testing/test_dialog.h"
#include "platform/ui/testing/test_frame.h"
#include "platform/ui/testing/test_view_dialog.h"
#include "platform/ui/winapp.h"

namespace {
// One layout serves three dialog identifiers, which differ in the extended style or the position,
// so a test can compare them knowing the controls are the same. The position is used for both x
// and y.
DialogTemplate TestDialogTemplate(DWORD exStyle, short position = 0)
{
    DialogTemplate dialog = ModalDialogTemplate(
        "Test dialog", 200, 80,
        {
            {kEditClass, kEditId, "", 7, 7, 100, 14, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
            {kButtonClass, IDOK, "OK", 140, 7, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {kButtonClass, IDCANCEL, "Cancel", 140, 24, 50, 14, WS_TABSTOP},
            {kStaticClass, IDC_STATIC, "&Name && more", 7, 40, 100, 8, 0},
            {kStaticClass, kPlainLabelId, "A & B", 7, 50, 100, 8, SS_NOPREFIX},
            {kButtonClass, kButtonId, "Press", 7, 24, 50, 14, WS_TABSTOP},
        });
    dialog.exStyle = exStyle;
    dialog.x = dialog.y = position;
    return dialog;
}

// The set is built at the first call and the same object is returned from then on, so a reference
// or pointer to it stays good for the rest of the run.
const ResourceSet& TestResources()
{
    // The offsets of the system-command strings follow the identifiers in messages.h: the distance
    // from SC_SIZE divided by 16. SC_CLOSE is 0xF060, so its offset is 0x6, and SC_RESTORE is
    // 0xF120, which gives 0x12. The menu, the accelerator and the frame's title share
    // kTestFrameId, each in a table of its own.
    static const ResourceSet set{
        {
            {kTestStringId, "Test string"},
            {kTestFrameId, "Test frame"},
            {kHandledCommand, "Does what it says\nHandled"},
            {kUnhandledCommand, "Would do more\nUnhandled"},
            {IDS_IDLEMESSAGE, "Ready"},
            {ID_INDICATOR_CAPS, "CAP"},
            {ID_INDICATOR_NUM, "NUM"},
            {ID_INDICATOR_SCRL, "SCRL"},
            {IDS_SYSCOMMAND_FIRST + 0x0, "Size it"},
            {IDS_SYSCOMMAND_FIRST + 0x1, "Move it"},
            {IDS_SYSCOMMAND_FIRST + 0x2, "Minimise it"},
            {IDS_SYSCOMMAND_FIRST + 0x3, "Maximise it"},
            {IDS_SYSCOMMAND_FIRST + 0x6, "Close it"},
            {IDS_SYSCOMMAND_FIRST + 0x12, "Restore it"},
        },
        {{kTestDialogId, TestDialogTemplate(0)},
         {kAppWindowDialogId, TestDialogTemplate(WS_EX_APPWINDOW)},
         {kPlacedDialogId, TestDialogTemplate(0, kPlacedDialogPosition)},
         {kButtonDialogId, ButtonTestTemplate()},
         {kMnemonicDialogId, MnemonicTestTemplate()},
         {kLabelDialogId, LabelTestTemplate()},
         {kViewDialogId, ViewDialogTemplate()}},
        {{128, {RGB(0, 0, 255), RGB(255, 255, 255), 'T'}}},
        {{kTestFrameId,
          {MenuPopup("&Edit",
                     {
                         MenuItem("&Handled\tCtrl+H", kHandledCommand),
                         MenuItem("&Unhandled", kUnhandledCommand),
                     })}}},
        {{kTestFrameId, {{FVIRTKEY | FCONTROL, 'H', kHandledCommand}}}},
    };
    return set;
}

TEST(ProgramResources, TheRegisteredSetIsTheOneTheClassLibraryReads)
{
    // The addresses are compared, not the contents: a copy of the set would fail here.
    EXPECT_EQ(&resources::Current(), &TestResources());
    const DialogTemplate* dialog = resources::FindDialog(kPlacedDialogId);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->x, kPlacedDialogPosition);
    // The assertion ends the test on a null pointer, before the next line would dereference it.
    ASSERT_NE(resources::FindIcon(128), nullptr);
    EXPECT_EQ(resources::FindIcon(128)->initial, 'T');
    ASSERT_NE(resources::FindMenu(kTestFrameId), nullptr);
    EXPECT_EQ(resources::FindMenu(kTestFrameId)->front().text, "&Edit");
    CString text;
    ASSERT_TRUE(text.LoadString(kTestStringId)) << "the string table comes with the set";
    EXPECT_EQ(text, "Test string");
}

// A missing entry gives a null pointer, or FALSE from LoadString, so callers have to check before
// they use the result.
TEST(ProgramResources, WhatTheSetLacksIsNotFound)
{
    constexpr UINT kNoSuchId = 0xFFFF;
    EXPECT_EQ(resources::FindDialog(kNoSuchId), nullptr);
    EXPECT_EQ(resources::FindIcon(kNoSuchId), nullptr);
    EXPECT_EQ(resources::FindMenu(kNoSuchId), nullptr);
    EXPECT_EQ(resources::FindAccelerators(kNoSuchId), nullptr);
    // kTestFrameId does have a menu, a string and accelerators in the set; a tool bar or bitmap
    // must still not be found under it, since identifiers are looked up by kind of resource.
    EXPECT_EQ(resources::FindToolBar(kTestFrameId), nullptr);
    EXPECT_EQ(resources::FindBitmap(kTestFrameId), nullptr);
    CString text;
    EXPECT_FALSE(text.LoadString(kNoSuchId));
}
}  // namespace

// The function's address is handed over during static initialisation, before any test runs.
// Without this object the lookups above would not have this set to read.
const ResourceRegistration registration{&TestResources};

// Objects of one source file are constructed in the order they are written, so standing below the
// registration means the set is registered before the application object is constructed.
CWinApp testApplication;
