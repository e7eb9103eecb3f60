#include "platform/ui/qt/key_messages.h"

#include <QKeyEvent>
#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "platform/ui/virtual_keys.h"

namespace {
// An X server and a Wayland compositor number a key by its Linux input code plus 8.
constexpr quint32 kInputCodeOffset = 8;

// The keys of the typing block by their Linux input code, which is their place on the keyboard,
// to the virtual key that a US keyboard gives them.
constexpr std::array<UINT, 87> kTypingBlock = [] {
    std::array<UINT, 87> keys{};
    const auto row = [&keys](std::size_t first, const char* codes) {
        for (std::size_t i = 0; codes[i]; ++i)
            keys[first + i] = static_cast<unsigned char>(codes[i]);
    };
    row(2, "1234567890");
    row(16, "QWERTYUIOP");
    row(30, "ASDFGHJKL");
    row(44, "ZXCVBNM");
    keys[12] = VK_OEM_MINUS;
    keys[13] = VK_OEM_PLUS;
    keys[26] = VK_OEM_4;
    keys[27] = VK_OEM_6;
    keys[39] = VK_OEM_1;
    keys[40] = VK_OEM_7;
    keys[41] = VK_OEM_3;
    keys[43] = VK_OEM_5;
    keys[51] = VK_OEM_COMMA;
    keys[52] = VK_OEM_PERIOD;
    keys[53] = VK_OEM_2;
    keys[86] = VK_OEM_102;
    return keys;
}();

// The keys that the platform marks as extended, by Linux input code, with their scan code.
constexpr std::array<std::pair<quint32, unsigned>, 20> kExtendedKeys{{
    {69, 0x45},  {96, 0x1C},  {97, 0x1D},  {98, 0x35},  {99, 0x37},  {100, 0x38}, {102, 0x47},
    {103, 0x48}, {104, 0x49}, {105, 0x4B}, {106, 0x4D}, {107, 0x4F}, {108, 0x50}, {109, 0x51},
    {110, 0x52}, {111, 0x53}, {125, 0x5B}, {126, 0x5C}, {127, 0x5D}, {119, 0x45},
}};

// The input code of the key, or 0 where the event does not say.
quint32 InputCode(const QKeyEvent& event)
{
    const quint32 native = event.nativeScanCode();
    return native > kInputCodeOffset ? native - kInputCodeOffset : 0;
}

UINT KeypadKey(int key)
{
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return VK_NUMPAD0 + static_cast<UINT>(key - Qt::Key_0);
    switch (key) {
        case Qt::Key_Asterisk:
            return VK_MULTIPLY;
        case Qt::Key_Plus:
            return VK_ADD;
        case Qt::Key_Minus:
            return VK_SUBTRACT;
        case Qt::Key_Period:
        case Qt::Key_Comma:
            return VK_DECIMAL;
        case Qt::Key_Slash:
            return VK_DIVIDE;
        default:
            return 0;
    }
}

// Bits 16 to 24: the scan code of set 1, which is the input code on the typing block, and the
// extended bit.
LPARAM ScanCodeBits(const QKeyEvent& event)
{
    const quint32 code = InputCode(event);
    for (const auto& [input, scan] : kExtendedKeys) {
        if (input == code) return static_cast<LPARAM>(scan) << 16 | LPARAM{1} << 24;
    }
    return code <= 0x58 ? static_cast<LPARAM>(code) << 16 : 0;
}

std::set<UINT>& KeysDown()
{
    static std::set<UINT> keys;
    return keys;
}
}  // namespace

UINT VirtualKeyOfKey(const QKeyEvent& event)
{
    const int key = event.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<UINT>(key);
    if (event.modifiers() & Qt::KeypadModifier) {
        if (const UINT vk = KeypadKey(key)) return vk;
    }
    if (const quint32 code = InputCode(event); code < kTypingBlock.size() && kTypingBlock[code])
        return kTypingBlock[code];
    return VirtualKeyOfQtKey(key);
}

LPARAM KeyDownFlags(const QKeyEvent& event)
{
    const auto count = static_cast<WORD>(std::max(event.count(), 1));
    return count | ScanCodeBits(event) | (event.isAutoRepeat() ? LPARAM{1} << 30 : 0);
}

LPARAM KeyUpFlags(const QKeyEvent& event)
{
    return 1 | ScanCodeBits(event) | LPARAM{1} << 30 | LPARAM{1} << 31;
}

void KeyWentDown(UINT vk)
{
    KeysDown().insert(vk);
}

bool KeyWentUp(UINT vk)
{
    return KeysDown().erase(vk) != 0;
}

bool OnlyModifiersDown()
{
    return std::all_of(KeysDown().begin(), KeysDown().end(), [](UINT vk) {
        return vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU;
    });
}
