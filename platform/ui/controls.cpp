/*
 * Gives buttons and static controls typed access to their state by sending messages, with icon
 * handles cast to and from the integer message parameters and results.
 */
#include "platform/ui/controls.h"

const CRuntimeClass CButton::classRecord{"CButton", &CWnd::classRecord};
const CRuntimeClass CEdit::classRecord{"CEdit", &CWnd::classRecord};
const CRuntimeClass CStatic::classRecord{"CStatic", &CWnd::classRecord};

int CButton::GetCheck() const
{
    return static_cast<int>(SendQuery(BM_GETCHECK));
}

void CButton::SetCheck(int nCheck)
{
    SendMessage(BM_SETCHECK, static_cast<WPARAM>(nCheck));
}

// Returns the icon that the control showed before, as STM_SETICON reports it.
HICON CStatic::SetIcon(HICON hIcon)
{
    return reinterpret_cast<HICON>(SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(hIcon)));
}

HICON CStatic::GetIcon() const
{
    return reinterpret_cast<HICON>(SendQuery(STM_GETICON));
}
