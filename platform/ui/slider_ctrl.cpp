/*
 * Turns each call into a track bar message; range and position live in the control, and no copy is
 * kept here.
 */
#include "platform/ui/slider_ctrl.h"

const CRuntimeClass CSliderCtrl::classRecord{"CSliderCtrl", &CWnd::classRecord};

void CSliderCtrl::SetRangeMin(int nMin, BOOL bRedraw)
{
    SendMessage(TBM_SETRANGEMIN, static_cast<WPARAM>(bRedraw), nMin);
}

void CSliderCtrl::SetRangeMax(int nMax, BOOL bRedraw)
{
    SendMessage(TBM_SETRANGEMAX, static_cast<WPARAM>(bRedraw), nMax);
}

int CSliderCtrl::GetRangeMin() const
{
    return static_cast<int>(SendQuery(TBM_GETRANGEMIN));
}

int CSliderCtrl::GetRangeMax() const
{
    return static_cast<int>(SendQuery(TBM_GETRANGEMAX));
}

int CSliderCtrl::GetPos() const
{
    return static_cast<int>(SendQuery(TBM_GETPOS));
}

void CSliderCtrl::SetPos(int nPos)
{
    // TRUE redraws at once, where the range setters leave that to the caller.
    SendMessage(TBM_SETPOS, TRUE, nPos);
}
