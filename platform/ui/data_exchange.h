#pragma once
// Data exchange: a dialog's DoDataExchange lists its bindings between control ids and
// members; UpdateData(FALSE) walks them to the controls, UpdateData(TRUE) from the controls.
#include "platform/core/cstring.h"
#include "platform/core/types.h"

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
    {
    }

    BOOL m_bSaveAndValidate;  // TRUE: from the controls into the members
    CWnd* m_pDlgWnd;
};

// Attaches control to the dialog's control nIDC the first time the exchange runs towards the
// controls; later runs, and runs from the controls, leave it as it is.
void BindControl(CDataExchange* pDX, int nIDC, CWnd& control);
// The whole text of control nIDC and a text member.
void BindText(CDataExchange* pDX, int nIDC, CString& value);
// A check box's state and a 0/1 member.
void BindCheck(CDataExchange* pDX, int nIDC, int& value);
