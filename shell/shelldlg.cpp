/*
 * Gives a main dialog its About command, its icon and its painting while minimised. The icon
 * loaded in the constructor is shared: OnInitDialog sets it on the window, OnPaint draws it and
 * OnQueryDragIcon returns it. OnInitDialog also adds the menu item whose id OnSysCommand later
 * recognises.
 */
#include "shell/shelldlg.h"

#include "platform/ui/dc.h"
#include "platform/ui/menu.h"
#include "platform/ui/winapp.h"
#include "shell/aboutdlg.h"
#include "shell/shell_resources.h"

namespace {
constexpr UINT IDD_MAINDIALOG = 102;
}

CShellDialog::CShellDialog(CWnd* pParent)
    : CDialog(IDD_MAINDIALOG, pParent), m_hAppIcon(CurrentApp()->LoadIcon(IDR_MAINFRAME))
{
}

CShellDialog::~CShellDialog() = default;

const MessageMap* CShellDialog::GetMessageMap() const
{
    static const MessageMap map{
        CDialog::GetMessageMap(),
        {
            msg::On<WM_SYSCOMMAND>(&CShellDialog::OnSysCommand),
            msg::On<WM_PAINT>(&CShellDialog::OnPaint),
            msg::On<WM_QUERYDRAGICON>(&CShellDialog::OnQueryDragIcon),
        },
    };
    return &map;
}

void CShellDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
}

BOOL CShellDialog::OnInitDialog()
{
    CDialog::OnInitDialog();

    // FALSE asks for this window's own copy of the menu, so the added items appear in no other
    // window.
    if (CMenu* pSysMenu = GetSystemMenu(FALSE)) {
        CString strAboutMenu;
        strAboutMenu.LoadString(IDS_ABOUTBOX);  // a string that is not there leaves it empty
        if (!strAboutMenu.IsEmpty()) {
            pSysMenu->AppendMenu(MF_SEPARATOR);
            pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu);
        }
    }

    SetIcon(m_hAppIcon, TRUE);
    SetIcon(m_hAppIcon, FALSE);
    return TRUE;
}

// An nID of 0x0012 is masked to 0x0010, so it opens the About box just as IDM_ABOUTBOX does.
void CShellDialog::OnSysCommand(UINT nID, LPARAM lParam)
{
    // The lowest four bits of a system command belong to the system.
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
    } else {
        CDialog::OnSysCommand(nID, lParam);
    }
}

void CShellDialog::OnPaint()
{
    if (!IsIconic()) {
        CDialog::OnPaint();
        return;
    }
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);

    const int cxIcon = GetSystemMetrics(SM_CXICON);
    const int cyIcon = GetSystemMetrics(SM_CYICON);
    CRect rect;
    GetClientRect(&rect);
    // With a 32-pixel icon, a width of 33 gives (33 - 32 + 1) / 2 = 1, and a width of 0 gives -31
    // / 2 = -15, since integer division truncates toward zero.
    const int x = (rect.Width() - cxIcon + 1) / 2;
    const int y = (rect.Height() - cyIcon + 1) / 2;

    dc.DrawIcon(x, y, m_hAppIcon);
}

HCURSOR CShellDialog::OnQueryDragIcon()
{
    return m_hAppIcon;
}
