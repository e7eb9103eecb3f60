/*
 * Moves values between a dialog's controls and its members, one binding per call, with
 * m_bSaveAndValidate choosing the direction. Text and check bindings skip a control that is not
 * found.
 */
#include "platform/ui/data_exchange.h"

#include "platform/ui/wnd.h"

namespace {
CWnd* Control(CDataExchange* pDX, int nIDC)
{
    CWnd* control = pDX->m_pDlgWnd->GetDlgItem(nIDC);
    Assert(control != nullptr);  // the template has no control with that id
    return control;
}
}  // namespace

void BindControl(CDataExchange* pDX, int nIDC, CWnd& control)
{
    // A control object that already has a window is left alone, so repeated exchanges do not
    // subclass it again.
    if (control.m_hWnd) return;
    if (CWnd* item = Control(pDX, nIDC)) control.SubclassWindow(item->m_hWnd);
}

void BindText(CDataExchange* pDX, int nIDC, CString& value)
{
    CWnd* control = Control(pDX, nIDC);
    if (!control) return;
    if (pDX->m_bSaveAndValidate) {
        control->GetWindowText(value);
    } else {
        control->SetWindowText(value);
    }
}

void BindCheck(CDataExchange* pDX, int nIDC, int& value)
{
    CWnd* control = Control(pDX, nIDC);
    if (!control) return;
    if (pDX->m_bSaveAndValidate) {
        // Only BST_CHECKED gives 1; an indeterminate box is stored as 0.
        value = control->SendMessage(BM_GETCHECK) == BST_CHECKED ? 1 : 0;
    } else {
        control->SendMessage(BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED);
    }
}
