#pragma once
// CPrintInfo: one print job as a view sees it: whether it goes straight to the printer or into
// the preview, its pages, the page being printed and where on it the view may draw.
#include "platform/core/geometry.h"
#include "platform/core/types.h"

struct CPrintInfo {
    BOOL m_bDirect = FALSE;   // print without the Print dialog
    BOOL m_bPreview = FALSE;  // pages for the preview, not for the printer
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    CRect m_rectDraw;  // the printable area of the page, in the printer's device units

    void SetMinPage(UINT nMinPage) { m_nMinPage = nMinPage; }
    void SetMaxPage(UINT nMaxPage) { m_nMaxPage = nMaxPage; }
    UINT GetMinPage() const { return m_nMinPage; }
    UINT GetMaxPage() const { return m_nMaxPage; }

private:
    UINT m_nMinPage = 1;
    UINT m_nMaxPage = 1;
};
