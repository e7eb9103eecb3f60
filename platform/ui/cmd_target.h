#pragma once
// CCmdTarget: an object that takes commands through its message map. Windows, documents and
// the application are command targets; a command that none of them takes is disabled.
#include "platform/core/object.h"
#include "platform/ui/message_map.h"

class CMenu;

class CCmdTarget : public CObject {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }

    virtual const MessageMap* GetMessageMap() const;

    // Offers command id with notification code nCode to this object's map. For
    // CN_UPDATE_COMMAND_UI, pExtra is the CCmdUI to fill in. Returns whether it was taken.
    // With pFound, nothing runs: the entry that would take it is stored there, which is how
    // the routing chain is asked whether anybody handles a command. Overrides that route
    // further pass all four on.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, const MessageEntry** pFound = nullptr);

protected:
    CCmdTarget() = default;
};

// The state of one user-interface element of a command (menu item, tool-bar button) while the
// routing chain is asked about it. For a menu item it knows the menu, the item's position and how
// many items the menu has, so that a handler may change the item or put items of its own in
// its place (the recent-file list does); the update then goes on after them.
class CCmdUI {
public:
    explicit CCmdUI(UINT id) : m_nID(id) {}
    CCmdUI(CMenu* pMenu, UINT nIndex, UINT nIndexMax);
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);
    virtual void SetText(LPCTSTR lpszText);

    // Asks target's routing chain; an element whose command nobody takes is disabled.
    void DoUpdate(CCmdTarget* target, BOOL bDisableIfNoHandler = TRUE);

    UINT m_nID;
    BOOL m_bEnabled = TRUE;
    bool m_bEnableChanged = false;
    int m_nCheck = 0;

    CMenu* m_pMenu = nullptr;  // the menu of a menu item, null for other elements
    UINT m_nIndex = 0;         // the item's position in m_pMenu
    UINT m_nIndexMax = 0;      // the number of items in m_pMenu
};
