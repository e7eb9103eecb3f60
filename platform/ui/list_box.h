#pragma once
// CListBox: the list box of a dialog, a column of texts of which the user selects one, and the
// messages, notifications and styles of its window class.
#include "platform/ui/wnd.h"

inline constexpr const char* kListBoxClass = "ListBox";

// Styles
inline constexpr DWORD LBS_NOTIFY =
    0x0001;  // tells the parent of selection changes and double clicks
inline constexpr DWORD LBS_SORT = 0x0002;  // keeps the texts in code page byte order
// Keeps the height the template gives. Every list box of ours keeps it: one without this
// style is not shortened to a whole number of rows.
inline constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100;

// Messages
inline constexpr UINT LB_ADDSTRING = 0x0180;
inline constexpr UINT LB_SETCURSEL = 0x0186;
inline constexpr UINT LB_GETCURSEL = 0x0188;
inline constexpr UINT LB_GETTEXT = 0x0189;
inline constexpr UINT LB_GETTEXTLEN = 0x018A;
inline constexpr UINT LB_GETCOUNT = 0x018B;
inline constexpr int LB_ERR = -1;

// Notifications, sent to the parent in WM_COMMAND when the list box has LBS_NOTIFY
inline constexpr UINT LBN_SELCHANGE = 1;  // the user selected another item
inline constexpr UINT LBN_DBLCLK = 2;     // the user double-clicked the list

class CListBox : public CWnd {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }

    // Adds an item, at its sorted place under LBS_SORT, else at the end; returns its index.
    int AddString(LPCTSTR lpszItem);
    int GetCount() const;
    // The selected item's index, LB_ERR when none is selected.
    int GetCurSel() const;
    // Selects item nSelect (-1: none), telling nobody; LB_ERR when there is no such item.
    int SetCurSel(int nSelect);
    // The text of item nIndex; empty, and LB_ERR from GetTextLen, when there is no such item.
    void GetText(int nIndex, CString& rString) const;
    int GetTextLen(int nIndex) const;
};
