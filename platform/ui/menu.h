#pragma once
// CMenu: a menu as data, items in order, each a command, a separator or a pop-up submenu. The
// class library turns it into a Qt menu when it is shown, so the program's changes (items
// appended, greyed, checked) show the next time it opens.
#include <memory>
#include <vector>

#include "platform/core/cstring.h"
#include "platform/core/object.h"
#include "platform/ui/handles.h"

inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_UNCHECKED = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_POPUP = 0x0010;
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_SEPARATOR = 0x0800;

class CMenu : public CObject {
public:
    struct Item {
        UINT flags;
        UINT id;
        CString text;  // code page 1251; an ampersand marks the mnemonic, a tab the key hint
        std::unique_ptr<CMenu> popup;
    };

    CMenu() = default;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // Fills the menu with menu resource nIDResource; FALSE when the program has none.
    BOOL LoadMenu(UINT nIDResource);
    // MF_POPUP items take ownership of the submenu passed in nIDNewItem's place.
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    BOOL AppendPopup(std::unique_ptr<CMenu> popup, LPCTSTR lpszNewItem, UINT nFlags = 0);
    // A command or separator in front of the item that nPosition names (MF_BYPOSITION: in front
    // of that position; past the end, at the end).
    BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0,
                    LPCTSTR lpszNewItem = nullptr);
    // Replaces the item's flags, command and text; a submenu stays the item's.
    BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0,
                    LPCTSTR lpszNewItem = nullptr);
    BOOL DeleteMenu(UINT nPosition, UINT nFlags);
    UINT GetMenuItemCount() const { return static_cast<UINT>(m_items.size()); }
    // The command of the item at nPos: 0 for a separator, -1 for a submenu or a bad position.
    UINT GetMenuItemID(int nPos) const;
    int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;
    // The flags of the item, or -1 (0xFFFFFFFF) when there is no such item.
    UINT GetMenuState(UINT nID, UINT nFlags) const;
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);
    CMenu* GetSubMenu(int nPos) const;
    void RemoveAll() { m_items.clear(); }

    const std::vector<Item>& items() const { return m_items; }

private:
    Item* FindItem(UINT nID, UINT nFlags);
    const Item* FindItem(UINT nID, UINT nFlags) const;

    std::vector<Item> m_items;
};
