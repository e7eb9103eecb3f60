/*
 * Translates key codes between Qt and the virtual-key numbering in both directions. Each function
 * first tries the ranges that run in parallel, then Scroll Lock, then searches one shared table,
 * and gives 0 for a key found in none of them.
 */
#include "platform/ui/virtual_keys.h"

#include <Qt>
#include <array>
#include <utility>

namespace {
// Return must stand before Enter: both map to VK_RETURN, and the search back takes the first
// match, Key_Return.
constexpr std::array<std::pair<int, UINT>, 21> kNamedKeys{{
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB},          {Qt::Key_Return, VK_RETURN},
    {Qt::Key_Enter, VK_RETURN},   {Qt::Key_Shift, VK_SHIFT},      {Qt::Key_Control, VK_CONTROL},
    {Qt::Key_Alt, VK_MENU},       {Qt::Key_CapsLock, VK_CAPITAL}, {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},    {Qt::Key_PageUp, VK_PRIOR},     {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},        {Qt::Key_Home, VK_HOME},        {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},          {Qt::Key_Right, VK_RIGHT},      {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},  {Qt::Key_Delete, VK_DELETE},    {Qt::Key_NumLock, VK_NUMLOCK},
}};
}  // namespace

UINT VirtualKeyOfQtKey(int qtKey)
{
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) {
        return static_cast<UINT>(qtKey);  // letters and digits share their codes with ASCII
    }
    // Both numberings run without gaps here, so F5 becomes 0x70 + 4 = 0x74.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return VK_F1 + static_cast<UINT>(qtKey - Qt::Key_F1);
    if (qtKey == Qt::Key_ScrollLock) return VK_SCROLL;
    for (const auto& [qt, vk] : kNamedKeys) {
        if (qt == qtKey) return vk;
    }
    return 0;
}

int QtKeyOfVirtualKey(UINT vk)
{
    // Lower-case letters do not pass: 'a' is 0x61, which lies among the numeric keypad's codes.
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return static_cast<int>(vk);
    if (vk >= VK_F1 && vk < VK_F1 + 24) return Qt::Key_F1 + static_cast<int>(vk - VK_F1);
    if (vk == VK_SCROLL) return Qt::Key_ScrollLock;
    for (const auto& [qt, key] : kNamedKeys) {
        if (key == vk) return qt;
    }
    return 0;
}
