/*
 * Keeps a menu as a vector of items in which a pop-up item owns its submenu, so that a whole menu
 * is a tree. Methods that take flags along with an item's number find it through FindItem, by
 * position in this menu or by command anywhere in the tree. Changes alter only this data, and item
 * pointers last only until the vector next grows or shrinks.
 */
#include "platform/ui/menu.h"

#include <algorithm>

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    if (nFlags & MF_POPUP) return FALSE;  // submenus come through AppendPopup
    m_items.push_back({nFlags, static_cast<UINT>(nIDNewItem),
                       (nFlags & MF_SEPARATOR) ? CString() : CString(lpszNewItem), nullptr});
    return TRUE;
}

BOOL CMenu::AppendPopup(std::unique_ptr<CMenu> popup, LPCTSTR lpszNewItem, UINT nFlags)
{
    if (!popup) return FALSE;
    m_items.push_back({nFlags | MF_POPUP, 0, CString(lpszNewItem), std::move(popup)});
    return TRUE;
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    if (nFlags & MF_POPUP) return FALSE;
    std::size_t at = m_items.size();
    if (nFlags & MF_BYPOSITION) {
        // A position past the end is cut to it: 9 in a menu of 3 items becomes 3.
        at = std::min<std::size_t>(nPosition, m_items.size());
    } else if (const Item* item = FindItem(nPosition, nFlags);
               item && item >= m_items.data() && item < m_items.data() + m_items.size()) {
        // FindItem also searches submenus, so the test above admits only an item in this menu's
        // own vector; a command found deeper gives FALSE.
        at = static_cast<std::size_t>(item - m_items.data());
    } else {
        return FALSE;
    }
    const UINT flags = nFlags & ~MF_BYPOSITION;
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(at),
                   Item{flags, static_cast<UINT>(nIDNewItem),
                        (flags & MF_SEPARATOR) ? CString() : CString(lpszNewItem), nullptr});
    return TRUE;
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    Item* item = FindItem(nPosition, nFlags);
    if (!item || (nFlags & MF_POPUP)) return FALSE;
    // MF_BYPOSITION only says how to find the item and is not stored. MF_POPUP is taken from the
    // submenu, since callers may not pass it: 0x0401 on a submenu's item stores 0x0011.
    item->flags = (nFlags & ~MF_BYPOSITION) | (item->popup ? MF_POPUP : 0);
    item->id = static_cast<UINT>(nIDNewItem);
    item->text = (nFlags & MF_SEPARATOR) ? CString() : CString(lpszNewItem);
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags)
{
    const Item* item = FindItem(nPosition, nFlags);
    if (!item) return FALSE;
    m_items.erase(m_items.begin() + (item - m_items.data()));
    return TRUE;
}

UINT CMenu::GetMenuItemID(int nPos) const
{
    if (nPos < 0 || static_cast<std::size_t>(nPos) >= m_items.size()) return static_cast<UINT>(-1);
    const Item& item = m_items[static_cast<std::size_t>(nPos)];
    if (item.flags & MF_POPUP) return static_cast<UINT>(-1);
    return (item.flags & MF_SEPARATOR) ? 0 : item.id;
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    const Item* item = FindItem(nIDItem, nFlags);
    rString = item ? item->text : CString();
    return rString.GetLength();
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const
{
    const Item* item = FindItem(nID, nFlags);
    return item ? item->flags : static_cast<UINT>(-1);
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
{
    Item* item = FindItem(nIDEnableItem, nEnable);
    if (!item) return static_cast<UINT>(-1);
    // The argument carries both the way to look up and the new state. Enabling an item with flags
    // 0x0009 returns 0x0001 and leaves 0x0008, its check mark.
    const UINT previous = item->flags & (MF_GRAYED | MF_DISABLED);
    item->flags =
        (item->flags & ~(MF_GRAYED | MF_DISABLED)) | (nEnable & (MF_GRAYED | MF_DISABLED));
    return previous;
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck)
{
    Item* item = FindItem(nIDCheckItem, nCheck);
    if (!item) return static_cast<UINT>(-1);
    const UINT previous = item->flags & MF_CHECKED;
    item->flags = (item->flags & ~MF_CHECKED) | (nCheck & MF_CHECKED);
    return previous;
}

CMenu* CMenu::GetSubMenu(int nPos) const
{
    if (nPos < 0 || static_cast<std::size_t>(nPos) >= m_items.size()) return nullptr;
    // The item keeps ownership; a command or separator gives null, as a bad position does.
    return m_items[static_cast<std::size_t>(nPos)].popup.get();
}

const CMenu::Item* CMenu::FindItem(UINT nID, UINT nFlags) const
{
    if (nFlags & MF_BYPOSITION) return nID < m_items.size() ? &m_items[nID] : nullptr;
    // Goes depth first in menu order, so of duplicate commands the first one wins. Pop-ups and
    // separators never match by number, but a pop-up's contents are searched at its place.
    for (const Item& item : m_items) {
        if (!(item.flags & (MF_POPUP | MF_SEPARATOR)) && item.id == nID) return &item;
        if (item.popup) {
            if (const Item* inner = item.popup->FindItem(nID, nFlags)) return inner;
        }
    }
    return nullptr;
}

CMenu::Item* CMenu::FindItem(UINT nID, UINT nFlags)
{
    // Casting const away is sound here because this overload is only called on a menu that may be
    // changed.
    return const_cast<Item*>(static_cast<const CMenu*>(this)->FindItem(nID, nFlags));
}
