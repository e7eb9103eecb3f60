#pragma once
// CSliderCtrl: the track bar, a thumb that the user moves along a channel between the two
// ends of its range, and the messages, scroll codes and styles of its window class
// "msctls_trackbar32", one of the common controls.
//
// The track bar tells its parent of every move in WM_HSCROLL (WM_VSCROLL when vertical): the
// scroll code in the low word of wParam, the position in the high word for TB_THUMBTRACK and
// TB_THUMBPOSITION, the track bar's window in lParam.
#include "platform/ui/wnd.h"

inline constexpr const char* kTrackBarClass = "msctls_trackbar32";

// Styles
inline constexpr DWORD TBS_HORZ = 0x0000;
inline constexpr DWORD TBS_VERT = 0x0002;
inline constexpr DWORD TBS_BOTH = 0x0008;     // a thumb pointing both ways
inline constexpr DWORD TBS_NOTICKS = 0x0010;  // no tick marks

// Messages
inline constexpr UINT TBM_GETPOS = WM_USER;
inline constexpr UINT TBM_GETRANGEMIN = WM_USER + 1;
inline constexpr UINT TBM_GETRANGEMAX = WM_USER + 2;
inline constexpr UINT TBM_SETPOS = WM_USER + 5;       // wParam: redraw at once; lParam: position
inline constexpr UINT TBM_SETRANGEMIN = WM_USER + 7;  // wParam: redraw at once; lParam: the end
inline constexpr UINT TBM_SETRANGEMAX = WM_USER + 8;

// Scroll codes. "Up" is toward the lower end of the range: left, or top when vertical.
inline constexpr UINT TB_LINEUP = 0;         // Left or Up arrow, the wheel turned away
inline constexpr UINT TB_LINEDOWN = 1;       // Right or Down arrow, the wheel turned back
inline constexpr UINT TB_PAGEUP = 2;         // Page Up, or a click on the channel before the thumb
inline constexpr UINT TB_PAGEDOWN = 3;       // Page Down, or a click on the channel after it
inline constexpr UINT TB_THUMBPOSITION = 4;  // the thumb let go after a drag, with its position
inline constexpr UINT TB_THUMBTRACK = 5;     // the thumb dragged, with its position
inline constexpr UINT TB_TOP = 6;            // Home
inline constexpr UINT TB_BOTTOM = 7;         // End
inline constexpr UINT TB_ENDTRACK = 8;       // the key or the mouse button released

class CSliderCtrl : public CWnd {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }

    // The ends of the range; the thumb moves inside it when it lay outside. Without bRedraw
    // the track bar shows the change at its next painting, with it at once.
    void SetRangeMin(int nMin, BOOL bRedraw = FALSE);
    void SetRangeMax(int nMax, BOOL bRedraw = FALSE);
    int GetRangeMin() const;
    int GetRangeMax() const;

    int GetPos() const;
    // Moves the thumb, telling nobody.
    void SetPos(int nPos);
};
