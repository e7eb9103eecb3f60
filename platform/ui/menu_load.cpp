// Menus from the program's menu resources.
#include "platform/ui/menu.h"
#include "platform/ui/resources.h"

namespace {
void Fill(CMenu& menu, const std::vector<MenuTemplate>& items)
{
    for (const MenuTemplate& item : items) {
        if (item.flags & MF_POPUP) {
            auto popup = std::make_unique<CMenu>();
            Fill(*popup, item.items);
            // The popup has its whole subtree before the move, which leaves the local pointer
            // empty. MF_POPUP is cleared here; the item's other flags go along.
            menu.AppendPopup(std::move(popup), item.text, item.flags & ~MF_POPUP);
        } else {
            menu.AppendMenu(item.flags, item.id, item.text);
        }
    }
}
}  // namespace

BOOL CMenu::LoadMenu(UINT nIDResource)
{
    const std::vector<MenuTemplate>* items = resources::FindMenu(nIDResource);
    if (!items) return FALSE;
    // Comes after the lookup, so an unknown identifier leaves the present items in place.
    RemoveAll();
    Fill(*this, *items);
    return TRUE;
}
