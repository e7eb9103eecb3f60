/*
 * Checks that messages and commands reach the right handler, and that updating a menu item touches
 * one part of its state at a time. Two window classes, one derived from the other, hold message
 * maps with overlapping entries; their handlers and the default procedure append to the shared
 * route string, which the tests compare with the expected path. Since route outlives each test, a
 * test that compares it has to clear it first.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/cmd_target.h"
#include "platform/ui/menu.h"
#include "platform/ui/wnd.h"

namespace {
// Each handler writes its name into one route string, so one assertion shows the whole path.
std::string route;

class CBaseWnd : public CWnd {
public:
    void OnPaint() { route += "base-paint "; }
    void OnChar(UINT nChar, UINT, UINT) { route += "base-char:" + std::to_string(nChar) + " "; }
    void OnSave() { route += "base-save "; }

    LRESULT DefWindowProc(UINT message, WPARAM, LPARAM) override
    {
        route += "default:" + std::to_string(message) + " ";
        // No handler here gives 7, so this result shows that the default procedure ran.
        return 7;
    }

    const MessageMap* GetMessageMap() const override
    {
        // Built on the first call and kept, so the returned pointer stays valid. The base's map is
        // fetched with a qualified call; an unqualified one would dispatch virtually and re-enter
        // this function while the map is being built.
        static const MessageMap map{
            CWnd::GetMessageMap(),
            {
                msg::On<WM_PAINT>(&CBaseWnd::OnPaint),
                msg::On<WM_CHAR>(&CBaseWnd::OnChar),
                msg::Command(100, &CBaseWnd::OnSave),
            },
        };
        return &map;
    }
};

class CDerivedWnd : public CBaseWnd {
public:
    void OnChar(UINT nChar, UINT, UINT)
    {
        route += "derived-char:" + std::to_string(nChar) + " ";
        // Goes on to DefWindowProc, not to the base's entry for the message: the expected route
        // has default:258 and no base-char.
        Default();
    }
    void OnFirstChar(UINT, UINT, UINT) { route += "first-char "; }
    // Has no entry in the map below, so command 100 still runs the base's OnSave.
    void OnSave() { route += "derived-save "; }
    void OnChanged() { route += "derived-changed "; }
    void OnSizeChange(UINT, int cx, int cy)
    {
        route += "size:" + std::to_string(cx) + "x" + std::to_string(cy) + " ";
    }

    const MessageMap* GetMessageMap() const override
    {
        static const MessageMap map{
            CBaseWnd::GetMessageMap(),
            {
                msg::On<WM_SIZE>(&CDerivedWnd::OnSizeChange),
                msg::Notification(EN_CHANGE, 100, &CDerivedWnd::OnChanged),
                msg::On<WM_CHAR>(&CDerivedWnd::OnChar),
                msg::On<WM_CHAR>(&CDerivedWnd::OnFirstChar),  // later in the table: never reached
            },
        };
        return &map;
    }
};

TEST(MessageMap, RoutesThroughTheClassThenItsBaseThenTheDefault)
{
    CDerivedWnd wnd;
    route.clear();
    wnd.WindowProc(WM_CHAR, 0xC0, 1);
    wnd.WindowProc(WM_PAINT, 0, 0);
    wnd.WindowProc(WM_SIZE, 0, MAKELPARAM(640, 480));
    wnd.WindowProc(WM_COMMAND, MAKEWPARAM(100, 0), 0);
    wnd.WindowProc(WM_COMMAND, MAKEWPARAM(100, EN_CHANGE), 0);
    wnd.WindowProc(WM_COMMAND, MAKEWPARAM(101, 0), 0);
    wnd.WindowProc(WM_LBUTTONDOWN, 0, 0);
    // Command 100 with code 0 gives base-save, because the derived table lists 100 only with
    // EN_CHANGE. 101 is in neither table and ends in the default as 273, the number of WM_COMMAND.
    EXPECT_EQ(route,
              "derived-char:192 default:258 base-paint size:640x480 base-save derived-changed "
              "default:273 default:513 ");
}

TEST(MessageMap, UnhandledMessageReturnsWhatTheDefaultGives)
{
    CDerivedWnd wnd;
    EXPECT_EQ(wnd.WindowProc(WM_MOUSEMOVE, 0, 0), 7);
    // A void handler's result is 0, so this also shows that the default's 7 was not used.
    EXPECT_EQ(wnd.WindowProc(WM_PAINT, 0, 0), 0);
}

TEST(CommandRouting, EnablesOnlyCommandsThatSomeoneTakes)
{
    CDerivedWnd wnd;
    route.clear();
    CCmdUI taken(100);
    taken.DoUpdate(&wnd);
    CCmdUI nobody(101);
    nobody.DoUpdate(&wnd);
    EXPECT_TRUE(taken.m_bEnabled);
    EXPECT_FALSE(nobody.m_bEnabled);
    EXPECT_EQ(route, "") << "asking about a command must not carry it out";
}
// What an update handler does to a menu item: each call changes its own part of the item's state
// and leaves the others as they were.
TEST(CommandRouting, AnUpdateOfAMenuItemChangesOnlyWhatItSets)
{
    CMenu menu;
    menu.AppendMenu(MF_STRING, 100, "&Item");
    CCmdUI item(&menu, 0, 1);
    const auto state = [&menu] { return menu.GetMenuState(0, MF_BYPOSITION); };
    const auto text = [&menu] {
        CString shown;
        menu.GetMenuString(0, shown, MF_BYPOSITION);
        return shown;
    };
    item.SetCheck(1);
    item.Enable(FALSE);
    EXPECT_TRUE(state() & MF_CHECKED);
    EXPECT_TRUE(state() & MF_GRAYED);
    item.SetText("&Renamed");
    EXPECT_EQ(text(), "&Renamed");
    EXPECT_TRUE(state() & MF_CHECKED) << "the new text keeps the check";
    EXPECT_TRUE(state() & MF_GRAYED) << "and the greying";
    EXPECT_EQ(menu.GetMenuItemID(0), 100u);
    item.SetCheck(0);
    item.Enable(TRUE);
    EXPECT_FALSE(state() & MF_CHECKED);
    EXPECT_FALSE(state() & MF_GRAYED);
    EXPECT_EQ(text(), "&Renamed");
}
}  // namespace
