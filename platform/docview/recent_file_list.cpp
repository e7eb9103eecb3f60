#include "platform/docview/recent_file_list.h"

#include <QSettings>
#include <algorithm>
#include <string_view>

#include "platform/ui/cmd_target.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/menu.h"
#include "platform/ui/qt_text.h"

namespace {
// Where the list lives in the settings: "Recent File List/File1" ... "File4".
constexpr const char* kSection = "Recent File List";

QString EntryKey(int index)
{
    return QString("%1/File%2").arg(kSection).arg(index + 1);
}
}  // namespace

CRecentFileList::CRecentFileList(int nSize, CString organization, CString application)
    : m_nSize(std::clamp(nSize, 0, static_cast<int>(ID_FILE_MRU_LAST - ID_FILE_MRU_FILE1 + 1))),
      m_organization(std::move(organization)),
      m_application(std::move(application))
{
}

CString CRecentFileList::operator[](int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount()) return CString();
    return m_files[static_cast<std::size_t>(nIndex)];
}

void CRecentFileList::Add(LPCTSTR lpszPathName)
{
    const CString path(lpszPathName);
    if (path.IsEmpty() || m_nSize == 0) return;
    m_files.erase(std::remove(m_files.begin(), m_files.end(), path), m_files.end());
    m_files.insert(m_files.begin(), path);
    if (GetCount() > m_nSize) m_files.resize(static_cast<std::size_t>(m_nSize));
    WriteList();
}

void CRecentFileList::Remove(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetCount()) return;
    m_files.erase(m_files.begin() + nIndex);
    WriteList();
}

void CRecentFileList::ReadList()
{
    const QSettings settings(ToQt(m_organization), ToQt(m_application));
    m_files.clear();
    for (int i = 0; i < m_nSize; ++i) {
        const QString path = settings.value(EntryKey(i)).toString();
        if (path.isEmpty()) continue;
        const CString entry = FromQt(path);
        if (std::find(m_files.begin(), m_files.end(), entry) == m_files.end())
            m_files.push_back(entry);
    }
}

void CRecentFileList::WriteList() const
{
    QSettings settings(ToQt(m_organization), ToQt(m_application));
    settings.remove(kSection);
    for (int i = 0; i < GetCount(); ++i)
        settings.setValue(EntryKey(i), ToQt(m_files[static_cast<std::size_t>(i)]));
    settings.sync();
}

void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI) const
{
    CMenu* menu = pCmdUI->m_pMenu;
    if (!menu) {
        // A key or a button asks only whether the entry is there to open.
        pCmdUI->Enable(static_cast<int>(pCmdUI->m_nID - ID_FILE_MRU_FILE1) < GetCount());
        return;
    }
    // The entries of the last update go; the first one's place is where the new ones come.
    const UINT at = pCmdUI->m_nIndex;
    while (at < menu->GetMenuItemCount()) {
        const UINT id = menu->GetMenuItemID(static_cast<int>(at));
        if (id < ID_FILE_MRU_FILE1 || id > ID_FILE_MRU_LAST) break;
        menu->DeleteMenu(at, MF_BYPOSITION);
    }
    if (m_files.empty()) {
        menu->InsertMenu(at, MF_BYPOSITION | MF_STRING | MF_GRAYED, ID_FILE_MRU_FILE1,
                         "Recent File");
        return;
    }
    for (int i = 0; i < GetCount(); ++i) {
        // An ampersand in a path is shown as itself, not as a mnemonic.
        CString shown;
        for (const char c : std::string_view(m_files[static_cast<std::size_t>(i)].GetString())) {
            if (c == '&') shown += '&';
            shown += c;
        }
        CString text;
        text.Format("&%d %s", i + 1, shown.GetString());
        menu->InsertMenu(at + static_cast<UINT>(i), MF_BYPOSITION | MF_STRING,
                         ID_FILE_MRU_FILE1 + static_cast<UINT>(i), text);
    }
}
