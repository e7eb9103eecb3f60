// The resource set and application object of the shell's tests. The set is changed by the
// tests themselves, to see the shell with and without its About text.
#include "shell/testing/shell_test_resources.h"

#include <gtest/gtest.h>

#include "platform/ui/winapp.h"

ResourceSet& ShellTestResources()
{
    static ResourceSet set{
        {{IDS_ABOUTBOX, "&About Shell..."}},
        {
            {IDD_ABOUTBOX, AboutBoxTemplate("Shell")},
            {102, MainDialogTemplate(
                      "Shell", 120, 60,
                      {{kButtonClass, IDOK, "OK", 7, 7, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP}})},
        },
        {{IDR_MAINFRAME, {RGB(0x20, 0x80, 0x20), RGB(0xFF, 0xFF, 0xFF), 'X'}}},
    };
    return set;
}

namespace {
const ResourceSet& RegisteredResources()
{
    return ShellTestResources();
}

// The class library reads the registered set itself, not a copy: what a test changes in it is
// what the shell sees next.
TEST(ShellTestResources, ChangesAreSeenByTheClassLibrary)
{
    string_resources::Table& strings = ShellTestResources().strings;
    const char* const about = strings.at(IDS_ABOUTBOX);
    EXPECT_EQ(&resources::Current(), &ShellTestResources());
    CString text;
    ASSERT_TRUE(text.LoadString(IDS_ABOUTBOX));
    EXPECT_EQ(text, about);

    strings.erase(IDS_ABOUTBOX);
    EXPECT_FALSE(text.LoadString(IDS_ABOUTBOX));
    strings[IDS_ABOUTBOX] = "&About it...";
    ASSERT_TRUE(text.LoadString(IDS_ABOUTBOX));
    EXPECT_EQ(text, "&About it...");
    strings[IDS_ABOUTBOX] = about;
}
}  // namespace

const ResourceRegistration registration{&RegisteredResources};

CWinApp testApplication;
