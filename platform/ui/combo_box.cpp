/*
 * Wraps the combo box messages in typed calls: methods that change the control go through
 * SendMessage, the const ones through SendQuery.
 */
#include "platform/ui/combo_box.h"

#include <vector>

const CRuntimeClass CComboBox::classRecord{"CComboBox", &CWnd::classRecord};

int CComboBox::AddString(LPCTSTR lpszString)
{
    return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszString)));
}

int CComboBox::GetCount() const
{
    return static_cast<int>(SendQuery(CB_GETCOUNT));
}

int CComboBox::GetCurSel() const
{
    return static_cast<int>(SendQuery(CB_GETCURSEL));
}

int CComboBox::SetCurSel(int nSelect)
{
    return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(nSelect)));
}

void CComboBox::GetLBText(int nIndex, CString& rString) const
{
    rString.Empty();
    const int length = GetLBTextLen(nIndex);
    // CB_ERR is -1, so without this return the buffer size below would come to 0. For a
    // three-character item the buffer gets 4 bytes, the last for the terminating zero.
    if (length == CB_ERR) return;
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    const auto copied = SendQuery(CB_GETLBTEXT, static_cast<WPARAM>(nIndex),
                                  reinterpret_cast<LPARAM>(buffer.data()));
    // On failure rString stays empty, as it was cleared at the start.
    if (copied != CB_ERR) rString = CString(buffer.data(), static_cast<int>(copied));
}

int CComboBox::GetLBTextLen(int nIndex) const
{
    return static_cast<int>(SendQuery(CB_GETLBTEXTLEN, static_cast<WPARAM>(nIndex)));
}
