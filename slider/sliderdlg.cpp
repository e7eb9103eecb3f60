/*
 * Ties a track bar to an edit box: DoDataExchange binds both to members, OnInitDialog sets the
 * range 1 to 100 and the text "1", and OnHScroll writes the thumb's position into the box when a
 * drag ends.
 */
#include "slider/sliderdlg.h"

#include "platform/ui/data_exchange.h"
#include "slider/resource.h"

CSliderDlg::CSliderDlg(CWnd* pParent) : CShellDialog(pParent) {}

CSliderDlg::~CSliderDlg() = default;

const MessageMap* CSliderDlg::GetMessageMap() const
{
    static const MessageMap map{
        CShellDialog::GetMessageMap(),
        {
            msg::On<WM_HSCROLL>(&CSliderDlg::OnHScroll),
        },
    };
    return &map;
}

void CSliderDlg::DoDataExchange(CDataExchange* pDX)
{
    CShellDialog::DoDataExchange(pDX);
    BindControl(pDX, IDC_SLIDER1, m_slider);
    BindText(pDX, IDC_EDIT1, m_strPos);
}

BOOL CSliderDlg::OnInitDialog()
{
    CShellDialog::OnInitDialog();

    // Raising the lower end moves the thumb from 0 up to 1, where the edit box says it is.
    m_slider.SetRangeMin(1, FALSE);
    m_slider.SetRangeMax(100, FALSE);
    m_strPos = "1";
    UpdateData(FALSE);
    return TRUE;
}

void CSliderDlg::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // Keys, channel clicks and moves during a drag arrive with other codes and leave the box
    // alone.
    if (nSBCode == TB_THUMBPOSITION) {
        m_strPos.Format("%ld", static_cast<long>(nPos));
        // FALSE copies from the members to the controls, replacing whatever was typed in the box.
        UpdateData(FALSE);
    } else {
        CShellDialog::OnHScroll(nSBCode, nPos, pScrollBar);
    }
}
