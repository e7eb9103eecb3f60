/*
 * Writes the first box to a file and appends that file's bytes in reverse to the second box. Each
 * press starts by taking both boxes into the members and ends by showing the members again, so
 * text the user typed in the second box is kept in front of what is appended.
 */
#include "filer/filerdlg.h"

#include "filer/resource.h"
#include "platform/core/file.h"
#include "platform/core/text_buffer.h"
#include "platform/ui/data_exchange.h"

CFilerDlg::CFilerDlg(CWnd* pParent) : CShellDialog(pParent) {}

CFilerDlg::~CFilerDlg() = default;

const MessageMap* CFilerDlg::GetMessageMap() const
{
    static const MessageMap map{
        CShellDialog::GetMessageMap(),
        {
            msg::Notification(BN_CLICKED, IDC_READ_WRITE, &CFilerDlg::OnReadWrite),
        },
    };
    return &map;
}

void CFilerDlg::DoDataExchange(CDataExchange* pDX)
{
    CShellDialog::DoDataExchange(pDX);
    BindText(pDX, IDC_EDIT_WRITE, m_strWrite);
    BindText(pDX, IDC_EDIT_READ, m_strRead);
}

BOOL CFilerDlg::OnInitDialog()
{
    CShellDialog::OnInitDialog();

    CopyText(m_szPart1, "Иллюстрация "_cp1251);
    CopyText(m_szPart2, "работы "_cp1251);
    CopyText(m_szPart3, "с "_cp1251);
    CopyText(m_szPart4, "файлами "_cp1251);
    m_strWrite = CString(m_szPart1) + m_szPart2 + m_szPart3 + m_szPart4;
    UpdateData(FALSE);
    return TRUE;
}

// A file that cannot be created, written or read throws; the class library reports it and
// the dialog stays as it was, with any open file closed on the way out.
void CFilerDlg::OnReadWrite()
{
    UpdateData(TRUE);

    CFile OutFile("data.txt", CFile::modeCreate | CFile::modeWrite);
    OutFile.Write(m_strWrite.GetString(), static_cast<UINT>(m_strWrite.GetLength()));
    // Closed before the file is opened again, so that all written bytes are there to be read.
    OutFile.Close();

    CFile InFile("data.txt", CFile::modeRead);
    ULONGLONG n = InFile.SeekToEnd();
    char buf = 0;
    // Tested before the decrement, so the unsigned n cannot wrap and an empty file skips the loop.
    // For "ab", n goes 2, 1, 0 and the bytes at 1 and 0 append "ba".
    while (n != 0) {
        --n;
        InFile.Seek(static_cast<LONGLONG>(n), CFile::begin);
        InFile.Read(&buf, 1);
        m_strRead += buf;
    }
    UpdateData(FALSE);
    InFile.Close();
}
