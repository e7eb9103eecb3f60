#pragma once
// The recent-file list: the files the user last saved or opened, newest first and each once,
// kept in the per-user settings below the company key and the program's name. It is read when
// the program starts and written as soon as it changes, merged with what other programs of the
// same name stored meanwhile. In the File menu its entries take the
// place of the greyed "Recent File" item as "&1 path" ... "&4 path".
#include <functional>
#include <vector>

#include "platform/core/cstring.h"

class CCmdUI;

class CRecentFileList {
public:
    // nSize entries at most, kept under organization/application of the settings.
    CRecentFileList(int nSize, CString organization, CString application);

    int GetSize() const { return m_nSize; }
    int GetCount() const { return static_cast<int>(m_files.size()); }
    // The entry at nIndex, 0 the newest; empty for an index past the end.
    CString operator[](int nIndex) const;

    // Puts the file in front, dropping an older entry of the same file and the oldest beyond
    // the size; written to the settings at once.
    void Add(LPCTSTR lpszPathName);
    void Remove(int nIndex);

    // Entries longer than a path can be are left out.
    void ReadList();
    // Stores the list as the settings hold it now, with the changes of other programs of the
    // same name, and keeps that one.
    void WriteList();

    // Puts the entries into the menu in place of the item being updated (the first entry's
    // command), or the greyed "Recent File" item when the list is empty.
    void UpdateMenu(CCmdUI* pCmdUI) const;

private:
    // Makes change on the stored list, stores the result and keeps it.
    void Store(const std::function<void(std::vector<CString>&)>& change);

    int m_nSize;
    CString m_organization;
    CString m_application;
    std::vector<CString> m_files;
};
