#pragma once
// CComboBox: an edit part with a list that drops down under it, and the messages,
// notifications and styles of its window class.
#include "platform/ui/wnd.h"

inline constexpr const char* kComboBoxClass = "ComboBox";

// Styles: the low two bits are the kind of combo box.
inline constexpr DWORD CBS_DROPDOWN = 0x0002;      // an edit part and a list that drops down
inline constexpr DWORD CBS_DROPDOWNLIST = 0x0003;  // the same without typing: a list item shows
inline constexpr DWORD CBS_SORT = 0x0100;          // keeps the list in code page byte order

// Messages
inline constexpr UINT CB_ADDSTRING = 0x0143;
inline constexpr UINT CB_GETCOUNT = 0x0146;
inline constexpr UINT CB_GETCURSEL = 0x0147;
inline constexpr UINT CB_GETLBTEXT = 0x0148;
inline constexpr UINT CB_GETLBTEXTLEN = 0x0149;
inline constexpr UINT CB_SETCURSEL = 0x014E;
inline constexpr int CB_ERR = -1;

// Notifications, sent to the parent in WM_COMMAND
inline constexpr UINT CBN_SELCHANGE = 1;   // the user chose another list item, by mouse or keys
inline constexpr UINT CBN_EDITCHANGE = 5;  // the user changed the text of the edit part

class CComboBox : public CWnd {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }

    // Adds a list item, at its sorted place under CBS_SORT, else at the end; returns its index.
    int AddString(LPCTSTR lpszString);
    int GetCount() const;
    // The selected list item's index; CB_ERR when none is, also once the user has typed into
    // the edit part, which then no longer shows an item.
    int GetCurSel() const;
    // Selects list item nSelect and shows its text in the edit part, telling nobody; -1 or an
    // index past the end clears both and gives CB_ERR.
    int SetCurSel(int nSelect);
    // The text of list item nIndex (not of the edit part); empty when there is no such item.
    void GetLBText(int nIndex, CString& rString) const;
    int GetLBTextLen(int nIndex) const;
};
