#pragma once
// A top-level window for the class library's tests of its controls: the controls are made as
// its children, and it writes down every notification and scroll code that they send it.
#include <QTest>
#include <QWidget>
#include <vector>

#include "platform/ui/qt/window_bridge.h"
#include "platform/ui/qt/window_class_registry.h"

class CControlHost : public CWnd {
public:
    struct Heard {
        UINT message;  // WM_COMMAND, WM_HSCROLL or WM_VSCROLL
        UINT code;     // the notification or scroll code
        UINT pos;      // the position that a scroll code carries
        bool operator==(const Heard&) const = default;
    };

    CControlHost()
    {
        static const bool registered = [] {
            RegisterWindowClass(kClass, {0, [](const CREATESTRUCT& cs, QWidget*, UINT style) {
                                             return new WindowBridge(new QWidget, cs, style);
                                         }});
            return true;
        }();
        (void)registered;
        CreateEx(0, kClass, "Controls", WS_POPUP | WS_CAPTION, CRect(0, 0, 400, 300), nullptr, 0);
        QWidget* widget = qt_bridge::WidgetOf(m_hWnd);
        widget->show();
        widget->activateWindow();
        (void)QTest::qWaitForWindowActive(widget);
    }
    ~CControlHost() override { DestroyWindow(); }

    std::vector<Heard> heard;

    const MessageMap* GetMessageMap() const override
    {
        static const MessageMap map{
            CWnd::GetMessageMap(),
            {
                msg::On<WM_HSCROLL>(&CControlHost::OnHScroll),
                msg::On<WM_VSCROLL>(&CControlHost::OnVScroll),
            },
        };
        return &map;
    }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        heard.push_back({WM_COMMAND, HIWORD(wParam), 0});
        return TRUE;
    }
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*)
    {
        heard.push_back({WM_HSCROLL, nSBCode, nPos});
    }
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
    {
        heard.push_back({WM_VSCROLL, nSBCode, nPos});
    }

private:
    static constexpr const char* kClass = "ControlTestHost";
};

// A control made on the host, its Qt widget at hand.
template <typename Control, typename Widget>
struct HostedControl {
    HostedControl(CControlHost& host, const char* windowClass, DWORD style, const CRect& rect)
    {
        control.CreateEx(0, windowClass, "", WS_CHILD | WS_VISIBLE | style, rect, &host, 100);
        widget = static_cast<Widget*>(qt_bridge::WidgetOf(control.m_hWnd));
    }
    Control control;
    Widget* widget = nullptr;
};
