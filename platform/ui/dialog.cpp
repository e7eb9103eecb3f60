/*
 * Maps a dialog's initialisation, OK and Cancel to virtual handlers that exchange data with the
 * controls and end the dialog.
 */
#include "platform/ui/dialog.h"

const CRuntimeClass CDialog::classRecord{"CDialog", &CWnd::classRecord};

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDHelp(nIDTemplate), m_pParentWnd(pParentWnd)
{
}

CDialog::~CDialog()
{
    // Done here because once the base destructor runs, virtual calls no longer reach CDialog.
    if (m_hWnd) DestroyWindow();
}

const MessageMap* CDialog::GetMessageMap() const
{
    static const MessageMap map{
        CWnd::GetMessageMap(),
        {
            msg::On<WM_INITDIALOG>(&CDialog::OnInitDialog),
            msg::Command(IDOK, &CDialog::OnOK),
            msg::Command(IDCANCEL, &CDialog::OnCancel),
        },
    };
    return &map;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    // A failed exchange keeps the dialog open.
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}
