// What DOCVIEW_TRACE asks for: everything, the commands, or nothing, and a value it does not
// know is said so and traces nothing; how a message's line names it and its arguments.
#include <gtest/gtest.h>

#include "platform/ui/combo_box.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/list_box.h"
#include "platform/ui/message_trace.h"
#include "platform/ui/messages.h"
#include "platform/ui/slider_ctrl.h"
#include "platform/ui/virtual_keys.h"
#include "platform/ui/wnd.h"

namespace {
using message_trace::Level;

// The match is exact and case-sensitive: "Commands" with a capital is as unknown as "yes" and
// gives Level::off, while null, the empty string and "0" give the same level as ordinary ways to
// ask for nothing.
TEST(MessageTrace, TheVariableAsksForEverythingTheCommandsOrNothing)
{
    const struct {
        const char* value;
        Level level;
    } cases[] = {
        {nullptr, Level::off},
        {"", Level::off},
        {"0", Level::off},
        {"1", Level::all},
        {"commands", Level::commands},
        {"yes", Level::off},
        {"Commands", Level::off},
    };
    // The value is streamed as the failure text, and a null pointer must not be streamed as a
    // string, so the null row is shown as "unset".
    for (const auto& each : cases)
        EXPECT_EQ(message_trace::LevelOf(each.value), each.level)
            << (each.value ? each.value : "unset");
}

TEST(MessageTrace, NamesComeFromTheHeaders)
{
    EXPECT_STREQ(message_trace::MessageName(WM_CHAR), "WM_CHAR");
    // An unknown number has to give an empty string rather than null: EXPECT_STREQ tells the two
    // apart, so returning null would fail here.
    EXPECT_STREQ(message_trace::MessageName(0x7FFF), "");
    EXPECT_STREQ(message_trace::CommandName(ID_FILE_SAVE), "ID_FILE_SAVE");
    // The offset counts from zero and the names from one, so the first identifier plus 3 is named
    // ID_FILE_MRU_FILE4.
    EXPECT_STREQ(message_trace::CommandName(ID_FILE_MRU_FILE1 + 3), "ID_FILE_MRU_FILE4");
    EXPECT_STREQ(message_trace::CommandName(40000), "");
}

TEST(MessageTrace, AMessageIsNamedWithItsArgumentsDecoded)
{
    // The argument is in code page 1251 and the expected line in UTF-8, so the one byte 0xCF comes
    // out as the two bytes 0xD0 0x9F. The quotes inside the text appear in the line unescaped.
    const char text[] = "\xCF\xF0\xE8\xE2\xE5\xF2 \"x\"";  // "Привет \"x\"" in code page 1251
    char buffer[16] = {};
    // An LPARAM carries the bare address, so what it points to must live until MessageLine has
    // run; the local arrays and the string literals here do.
    const auto pointer = [](const char* p) { return reinterpret_cast<LPARAM>(p); };
    // MAKELONG puts its first argument in the low word: 640 and 480 come back as 640x480. For
    // WM_CONTEXTMENU, -5 is stored as the word 0xFFFB and must be read back as signed, or the line
    // would say 65531. The row for 0x7FFF shows the fallback for a message without a name: number
    // and both arguments in hexadecimal.
    const struct {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        const char* arguments;  // the line after the class's name
    } cases[] = {
        {WM_CHAR, 0xE0, 0, "WM_CHAR '\xD0\xB0' 0xE0"},
        {WM_KEYDOWN, VK_RETURN, 0, "WM_KEYDOWN VK_RETURN"},
        {WM_SIZE, SIZE_MAXIMIZED, MAKELONG(640, 480), "WM_SIZE SIZE_MAXIMIZED (2) 640x480"},
        {WM_SETTEXT, 0, pointer(text),
         "WM_SETTEXT \"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5"
         "\xD1\x82 \"x\"\""},
        {WM_GETTEXT, sizeof buffer, pointer(buffer), "WM_GETTEXT into 16 bytes"},
        {WM_GETTEXTLENGTH, 0, 0, "WM_GETTEXTLENGTH"},
        {WM_ERASEBKGND, 0x5555, 0, "WM_ERASEBKGND"},
        {WM_CONTEXTMENU, 0, MAKELONG(static_cast<WORD>(-5), 7), "WM_CONTEXTMENU at (-5, 7)"},
        {BM_SETCHECK, BST_CHECKED, 0, "BM_SETCHECK BST_CHECKED (1)"},
        {BM_SETCHECK, BST_UNCHECKED, 0, "BM_SETCHECK BST_UNCHECKED (0)"},
        {BM_GETCHECK, 0, 0, "BM_GETCHECK"},
        {BM_CLICK, 0, 0, "BM_CLICK"},
        {STM_SETICON, 0, 0, "STM_SETICON no icon"},
        {STM_GETICON, 0, 0, "STM_GETICON"},
        {LB_ADDSTRING, 0, pointer("one"), "LB_ADDSTRING \"one\""},
        {LB_SETCURSEL, 2, 0, "LB_SETCURSEL 2"},
        {LB_SETCURSEL, static_cast<WPARAM>(-1), 0, "LB_SETCURSEL -1 (none)"},
        {LB_GETCURSEL, 0, 0, "LB_GETCURSEL"},
        {LB_GETTEXT, 3, pointer(buffer), "LB_GETTEXT 3"},
        {LB_GETTEXTLEN, 3, 0, "LB_GETTEXTLEN 3"},
        {LB_GETCOUNT, 0, 0, "LB_GETCOUNT"},
        {CB_ADDSTRING, 0, pointer(""), "CB_ADDSTRING \"\""},
        {CB_SETCURSEL, 2, 0, "CB_SETCURSEL 2"},
        {CB_GETCURSEL, 0, 0, "CB_GETCURSEL"},
        {CB_GETLBTEXT, 0, pointer(buffer), "CB_GETLBTEXT 0"},
        {CB_GETLBTEXTLEN, 1, 0, "CB_GETLBTEXTLEN 1"},
        {CB_GETCOUNT, 0, 0, "CB_GETCOUNT"},
        {TBM_SETRANGEMIN, FALSE, 1, "TBM_SETRANGEMIN 1"},
        {TBM_SETRANGEMAX, TRUE, 100, "TBM_SETRANGEMAX 100, redrawn at once"},
        {TBM_SETPOS, TRUE, -3, "TBM_SETPOS -3, redrawn at once"},
        {TBM_GETPOS, 0, 0, "TBM_GETPOS"},
        {TBM_GETRANGEMIN, 0, 0, "TBM_GETRANGEMIN"},
        {TBM_GETRANGEMAX, 0, 0, "TBM_GETRANGEMAX"},
        {0x7FFF, 1, 2, "message 0x7FFF wParam 0x1, lParam 0x2"},
    };
    // A plain CWnd with no window created for it is enough, since MessageLine takes it by const
    // reference and the expected lines begin with its class name.
    const CWnd wnd;
    for (const auto& each : cases) {
        EXPECT_EQ(message_trace::MessageLine(wnd, each.message, each.wParam, each.lParam),
                  std::string("CWnd ") + each.arguments);
    }
}
}  // namespace
