#pragma once
// A frame for the class library's tests: an Edit menu with one command that the frame carries
// out and one that nobody handles, so that it is greyed, and a status bar with the message
// pane and the lock-key indicators.
#include <vector>

#include "platform/ui/command_ids.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/status_bar.h"

inline constexpr UINT kTestFrameId = 20;
inline constexpr UINT kHandledCommand = 0x8101;
inline constexpr UINT kUnhandledCommand = 0x8102;

class CTestFrame : public CFrameWnd {
public:
    std::vector<UINT> m_carriedOut;

    CStatusBar* StatusBar() { return &m_wndStatusBar; }

    const MessageMap* GetMessageMap() const override
    {
        static const MessageMap map{
            CFrameWnd::GetMessageMap(),
            {
                msg::On<WM_CREATE>(&CTestFrame::OnCreate),
                msg::Command(kHandledCommand, &CTestFrame::OnHandled),
            },
        };
        return &map;
    }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM,
                                          ID_INDICATOR_SCRL};
        if (CFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
        if (!m_wndStatusBar.Create(this) ||
            !m_wndStatusBar.SetIndicators(indicators, static_cast<int>(std::size(indicators))))
            return -1;
        return 0;
    }

    void OnHandled() { m_carriedOut.push_back(kHandledCommand); }

private:
    CStatusBar m_wndStatusBar;
};
