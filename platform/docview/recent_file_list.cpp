/*
 * Keeps the recent files in m_files and turns them into menu items. Changes do not edit m_files
 * directly: Add, Remove and WriteList hand Store an edit that runs on the stored list, so entries
 * written by other programs are kept. Lookups and UpdateMenu read only m_files and do not touch
 * the settings.
 */
#include "platform/docview/recent_file_list.h"

#include <algorithm>
#include <string_view>

#include "platform/ui/cmd_target.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/menu.h"

// The size is clamped to the number of command IDs from ID_FILE_MRU_FILE1 to ID_FILE_MRU_LAST, so
// each entry can have a command of its own. A negative size becomes 0, and Add then does nothing.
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
    // Erasing before inserting moves a known path to the front: adding /c to /e, /d, /c, /a gives
    // /c, /e, /d, /a. The edit itself does not cut the list to m_nSize.
    Store([&path](std::vector<CString>& files) {
        files.erase(std::remove(files.begin(), files.end(), path), files.end());
        files.insert(files.begin(), path);
    });
}

void CRecentFileList::Remove(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetCount()) return;
    // The edit looks for the path, not the index, because another program may have moved the entry
    // within the stored list.
    const CString path = m_files[static_cast<std::size_t>(nIndex)];
    Store([&path](std::vector<CString>& files) {
        files.erase(std::remove(files.begin(), files.end(), path), files.end());
    });
}

void CRecentFileList::WriteList()
{
    Store([](std::vector<CString>&) {});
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
    // Each deletion moves the next item up to the same position, so the index stays put until an
    // item outside the recent-file range, such as a separator, ends the run.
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
