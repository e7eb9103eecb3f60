/*
 * Routes commands and messages through chained message maps and keeps the state of user-interface
 * elements in step. A command goes through OnCmdMsg to FindCommand, and the entry found is either
 * run or, when the caller passes pFound, only reported. CCmdUI::DoUpdate uses both ways: it first
 * lets a handler fill in the element, then falls back on asking whether the command has a taker.
 */
#include "platform/ui/cmd_target.h"

#include "platform/ui/menu.h"
#include "platform/ui/message_trace.h"

const CRuntimeClass CCmdTarget::classRecord{"CCmdTarget", &CObject::classRecord};

// The search goes from this map towards its bases, so a derived class's entry wins over a base
// entry for the same message. WM_COMMAND never matches here, since its entries also depend on id
// and code, which FindCommand checks.
const MessageEntry* MessageMap::FindMessage(UINT message) const
{
    for (const MessageMap* map = this; map; map = map->base) {
        for (const MessageEntry& entry : map->entries) {
            if (entry.message == message && message != WM_COMMAND) return &entry;
        }
    }
    return nullptr;
}

const MessageEntry* MessageMap::FindCommand(UINT id, int code) const
{
    for (const MessageMap* map = this; map; map = map->base) {
        for (const MessageEntry& entry : map->entries) {
            if (entry.TakesCommand(id, code)) return &entry;
        }
    }
    return nullptr;
}

const MessageMap* CCmdTarget::GetMessageMap() const
{
    static const MessageMap map{
        nullptr,
        {},
    };
    return &map;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, const MessageEntry** pFound)
{
    const MessageEntry* entry = GetMessageMap()->FindCommand(nID, nCode);
    if (message_trace::Tracing())
        message_trace::Asked(*this, nID, nCode, pFound != nullptr, entry != nullptr);
    if (!entry) return FALSE;
    if (pFound) {
        *pFound = entry;
        return TRUE;
    }
    MessageCall call{WM_COMMAND, nID, reinterpret_cast<LPARAM>(pExtra)};
    entry->call(*this, call);
    return TRUE;
}

CCmdUI::CCmdUI(CMenu* pMenu, UINT nIndex, UINT nIndexMax)
    : m_nID(pMenu->GetMenuItemID(static_cast<int>(nIndex))),
      m_pMenu(pMenu),
      m_nIndex(nIndex),
      m_nIndexMax(nIndexMax)
{
}

void CCmdUI::Enable(BOOL bOn)
{
    m_bEnabled = bOn;
    m_bEnableChanged = true;
    if (m_pMenu) m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : MF_GRAYED));
}

void CCmdUI::SetCheck(int nCheck)
{
    m_nCheck = nCheck;
    if (m_pMenu)
        m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
}

void CCmdUI::SetText(LPCTSTR lpszText)
{
    // The menu item's present state is read first and passed back with the new text, because
    // ModifyMenu replaces the flags along with the string; a grayed, checked item stays grayed and
    // checked.
    if (!m_pMenu) return;
    const UINT state = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION);
    m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | (state & (MF_GRAYED | MF_DISABLED | MF_CHECKED)),
                        m_nID, lpszText);
}

void CCmdUI::DoUpdate(CCmdTarget* target, BOOL bDisableIfNoHandler)
{
    m_bEnableChanged = false;
    const BOOL handled = target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this);
    if (handled && m_bEnableChanged) return;
    // A handler that ran settles the matter even if it never called Enable.
    if (handled || !bDisableIfNoHandler) return;
    // Nobody fills the element in: it is enabled exactly while some target takes the command.
    const MessageEntry* found = nullptr;
    Enable(target->OnCmdMsg(m_nID, CN_COMMAND, nullptr, &found));
}
