#pragma once
// CWnd: a window of the class library, tied to one Qt widget through its handle. Qt events on
// the widget arrive here as messages and go through the message map; what no handler takes
// goes to the default processing, which is what the widget itself does with it.
#include <memory>

#include "platform/core/cstring.h"
#include "platform/core/geometry.h"
#include "platform/ui/cmd_target.h"
#include "platform/ui/handles.h"
#include "platform/ui/styles.h"

class CMenu;
class CDataExchange;
class CDC;
class CScrollBar;
struct CCreateContext;

// A top-level window's position or size that the desktop chooses.
inline constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000u);

struct CREATESTRUCT {
    void* lpCreateParams;
    HWND hwndParent;
    int id;
    int cy, cx, y, x;
    DWORD style;
    const char* lpszName;
    const char* lpszClass;
    DWORD dwExStyle;
};
using LPCREATESTRUCT = CREATESTRUCT*;

class CWnd : public CCmdTarget {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }

    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }

    // The object attached to a window; a window that has none gets a stand-in object that
    // lives as long as the window, so that callers always receive something to talk to.
    static CWnd* FromHandle(HWND hWnd);
    // Ties this object to an existing window (a dialog's control); false if either is taken.
    BOOL SubclassWindow(HWND hWnd);
    HWND Detach();

    // Creates the window, of the registered class that PreCreateWindow settles on, and sends it
    // WM_CREATE. A top-level window whose rect.left is CW_USEDEFAULT gets the desktop's
    // position and size. On failure (PreCreateWindow refuses, the class is unknown, WM_CREATE
    // answers -1) PostNcDestroy has run and FALSE is returned.
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                  const RECT& rect, CWnd* pParentWnd, UINT nID, void* lpParam = nullptr);
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                        const RECT& rect, CWnd* pParentWnd, UINT nID,
                        CCreateContext* pContext = nullptr);
    // Adjusts the creation parameters before the window is made; FALSE stops the creation. The
    // base gives a window without a class the plain class with double-clicks and the arrow.
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual BOOL DestroyWindow();

    // Messages
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Runs the default processing of the message being handled right now.
    LRESULT Default();
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // Called after the window is gone; frames delete themselves here.
    virtual void PostNcDestroy() {}

    // Family and identity
    CWnd* GetParent() const;
    CWnd* GetDlgItem(int nID) const;
    int GetDlgCtrlID() const;
    // Gives the child window another identifier (a frame's pane and the window that stands in
    // for it swap theirs); returns the old one.
    int SetDlgCtrlID(int nID);
    DWORD GetStyle() const;

    // Text
    void SetWindowText(LPCTSTR lpszString);
    void GetWindowText(CString& rString) const;
    int GetWindowTextLength() const;
    void SetDlgItemText(int nID, LPCTSTR lpszString);

    // Geometry and state
    void GetClientRect(LPRECT lpRect) const;
    void GetWindowRect(LPRECT lpRect) const;
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void Invalidate(BOOL bErase = TRUE);
    void UpdateWindow();
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    BOOL IsIconic() const;
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    CWnd* SetFocus();
    static CWnd* GetFocus();

    // Icons and the system menu
    HICON SetIcon(HICON hIcon, BOOL bBigIcon);
    HICON GetIcon(BOOL bBigIcon) const;
    // The window's own system menu (bRevert FALSE), or null when it has none; with bRevert
    // TRUE the menu goes back to its default items and null is returned.
    CMenu* GetSystemMenu(BOOL bRevert) const;

    // The caret, one in the program at a time. CreateSolidCaret gives this window a hidden caret
    // of nWidth x nHeight pixels at (0, 0) of its client area, replacing the caret of any window;
    // 0 is the desktop's default, a 1-pixel line. It is drawn inverting what the window painted
    // and blinks at the desktop's cursor flash time; it shows at once after ShowCaret and after
    // each move, whether or not the window is active. Each HideCaret needs a ShowCaret before
    // it shows again; both touch only this window's caret.
    void CreateSolidCaret(int nWidth, int nHeight);
    static void SetCaretPos(POINT point);
    static CPoint GetCaretPos();
    void ShowCaret();
    void HideCaret();

    // Data exchange between the controls and the members of a dialog.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* pDX);

    const MessageMap* GetMessageMap() const override;

protected:
    // For the getters: sends a message that only asks the window something (its text, a
    // control's count or state). The object holds the window's handle, not the window, so this
    // is const; the message still runs through the window procedure like any other, and the
    // questions asked this way change nothing there.
    LRESULT SendQuery(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    // Handlers whose default the derived classes call, each running the default processing.
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    void OnClose();
    void OnDestroy();
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

private:
    friend class WindowBridge;
};

// Removes the program's caret, of whichever window it was.
BOOL DestroyCaret();

// ShowWindow
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOWMAXIMIZED = 3;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_MINIMIZE = 6;
inline constexpr int SW_RESTORE = 9;

#include "platform/ui/message_signatures.h"
