/*
 * Turns a click on a class's radio button into a fixed set of ticks and a score. The message map
 * sends the click to that class's handler, which overwrites the five members and calls
 * UpdateData(FALSE). That runs DoDataExchange, which carries the members to the controls; on OK
 * the same bindings carry the controls back.
 */
#include "choice/choicedlg.h"

#include "choice/resource.h"
#include "platform/ui/data_exchange.h"

CChoiceDlg::CChoiceDlg(CWnd* pParent) : CShellDialog(pParent) {}

CChoiceDlg::~CChoiceDlg() = default;

const MessageMap* CChoiceDlg::GetMessageMap() const
{
    static const MessageMap map{
        CShellDialog::GetMessageMap(),
        {
            msg::Notification(BN_CLICKED, IDC_CLASS_MATH, &CChoiceDlg::OnClassMath),
            msg::Notification(BN_CLICKED, IDC_CLASS_GUM, &CChoiceDlg::OnClassGum),
            msg::Notification(BN_CLICKED, IDC_CLASS_INF, &CChoiceDlg::OnClassInf),
            msg::Notification(BN_CLICKED, IDC_CLASS_BIO, &CChoiceDlg::OnClassBio),
        },
    };
    return &map;
}

void CChoiceDlg::DoDataExchange(CDataExchange* pDX)
{
    CShellDialog::DoDataExchange(pDX);
    BindText(pDX, IDC_SCORE, m_strScore);
    BindCheck(pDX, IDC_SUBJ_MATH, m_bMath);
    BindCheck(pDX, IDC_SUBJ_BIO, m_bBio);
    BindCheck(pDX, IDC_SUBJ_PHYS, m_bPhys);
    BindCheck(pDX, IDC_SUBJ_HIS, m_bHis);
}

BOOL CChoiceDlg::OnInitDialog()
{
    CShellDialog::OnInitDialog();
    return TRUE;
}

void CChoiceDlg::OnClassMath()
{
    m_bMath = 1;
    m_bHis = 1;
    // Cleared explicitly: the member may still hold 1 from Gum or Inf.
    m_bPhys = 0;
    m_bBio = 1;
    m_strScore = "85 ball";
    UpdateData(FALSE);
}

void CChoiceDlg::OnClassGum()
{
    m_bMath = 0;
    m_bHis = 1;
    m_bPhys = 1;
    m_bBio = 1;
    m_strScore = "70 ball";
    UpdateData(FALSE);
}

void CChoiceDlg::OnClassInf()
{
    m_bMath = 1;
    m_bHis = 1;
    m_bPhys = 1;
    m_bBio = 0;
    m_strScore = "83 ball";
    UpdateData(FALSE);
}

// Same ticks as OnClassMath; only the score differs.
void CChoiceDlg::OnClassBio()
{
    m_bMath = 1;
    m_bHis = 1;
    m_bPhys = 0;
    m_bBio = 1;
    m_strScore = "70 ball";
    UpdateData(FALSE);
}
