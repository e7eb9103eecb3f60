/*
 * Turns calls into list box messages to the object's own window and casts the answers back. The
 * class holds no items and no selection itself, so the window must exist before these methods are
 * of use.
 */
#include "platform/ui/list_box.h"

#include <vector>

const CRuntimeClass CListBox::classRecord{"CListBox", &CWnd::classRecord};

int CListBox::AddString(LPCTSTR lpszItem)
{
    return static_cast<int>(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszItem)));
}

int CListBox::GetCount() const
{
    return static_cast<int>(SendQuery(LB_GETCOUNT));
}

int CListBox::GetCurSel() const
{
    return static_cast<int>(SendQuery(LB_GETCURSEL));
}

int CListBox::SetCurSel(int nSelect)
{
    return static_cast<int>(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(nSelect)));
}

void CListBox::GetText(int nIndex, CString& rString) const
{
    // Emptied first, so that both failures below leave an empty text.
    rString.Empty();
    const int length = GetTextLen(nIndex);
    if (length == LB_ERR) return;
    // One more than the length, for the terminating zero: 5 characters take 6.
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    const auto copied =
        SendQuery(LB_GETTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(buffer.data()));
    if (copied != LB_ERR) rString = CString(buffer.data(), static_cast<int>(copied));
}

int CListBox::GetTextLen(int nIndex) const
{
    return static_cast<int>(SendQuery(LB_GETTEXTLEN, static_cast<WPARAM>(nIndex)));
}
