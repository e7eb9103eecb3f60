#pragma once
// CControlBar: a bar along an edge of a frame (the tool bar, the status bar). Its bar style says
// where it sits, which edges it may dock on and how it talks to the user; the frame updates its
// elements through the command routing whenever the program is idle.
#include "platform/ui/wnd.h"

class CFrameWnd;

// Bar styles: the low word of a control bar's window style.
inline constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0004;  // a floating bar changes shape with its size
inline constexpr DWORD CBRS_TOOLTIPS = 0x0010;      // tool tips on the buttons
inline constexpr DWORD CBRS_FLYBY = 0x0020;         // prompts while the mouse rests on a button
inline constexpr DWORD CBRS_BORDER_LEFT = 0x0100;
inline constexpr DWORD CBRS_BORDER_TOP = 0x0200;
inline constexpr DWORD CBRS_BORDER_RIGHT = 0x0400;
inline constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;
inline constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
inline constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
inline constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
inline constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
inline constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
inline constexpr DWORD CBRS_GRIPPER = 0x00400000;  // a handle to drag the bar by
inline constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
inline constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;

// Child identifiers of a frame's bars and pane.
inline constexpr UINT IDW_TOOLBAR = 0xE800;      // 59392
inline constexpr UINT IDW_STATUS_BAR = 0xE801;   // 59393
inline constexpr UINT IDW_PANE_FIRST = 0xE900;   // 59648
inline constexpr UINT IDW_DOCKBAR_TOP = 0xE81B;  // the edges a bar docks on
inline constexpr UINT IDW_DOCKBAR_LEFT = 0xE81C;
inline constexpr UINT IDW_DOCKBAR_RIGHT = 0xE81D;
inline constexpr UINT IDW_DOCKBAR_BOTTOM = 0xE81E;

class CControlBar : public CWnd {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }

    ~CControlBar() override;

    DWORD GetBarStyle() const { return m_dwStyle; }
    void SetBarStyle(DWORD dwStyle) { m_dwStyle = dwStyle; }
    // The edges of a frame that the user may drag the bar to (CBRS_ALIGN_*); with any of them
    // the bar may float too.
    void EnableDocking(DWORD dwDockStyle);
    DWORD GetDockingStyle() const { return m_dwDockStyle; }
    // Whether the bar is shown, docked or floating, whatever its frame is doing.
    BOOL IsVisible() const;

    // Asks pTarget's routing chain about each element of the bar and shows the answers.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) = 0;

protected:
    CControlBar() = default;

    DWORD m_dwStyle = 0;
    DWORD m_dwDockStyle = 0;
};
