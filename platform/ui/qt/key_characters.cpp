#include "platform/ui/qt/key_characters.h"

#include <QKeyEvent>

#include "platform/ui/messages.h"
#include "platform/ui/qt/key_messages.h"
#include "platform/ui/virtual_keys.h"

namespace {
KeyCharacters Characters(UINT message, std::vector<char16_t> units)
{
    return {units.empty() ? 0 : message, std::move(units)};
}

// The control code that Ctrl with the key types, if any.
std::vector<char16_t> ControlCode(UINT vk, bool shift)
{
    if (vk >= 'A' && vk <= 'Z') return {char16_t(vk - 'A' + 1)};
    switch (vk) {
        case VK_OEM_4:
            if (!shift) return {0x1B};
            break;
        case VK_OEM_5:
            if (!shift) return {0x1C};
            break;
        case VK_OEM_6:
            if (!shift) return {0x1D};
            break;
        case '2':  // Ctrl+@
            if (shift) return {0x00};
            break;
        case '6':  // Ctrl+^
            if (shift) return {0x1E};
            break;
        case VK_OEM_MINUS:  // Ctrl+_
            if (shift) return {0x1F};
            break;
        case VK_RETURN:
            return {0x0A};
        case VK_BACK:
            return {0x7F};
        case VK_SPACE:
            return {0x20};
        default:
            break;
    }
    return {};
}

// A dead key's accent: the character it types alone, and the mark it puts on a letter.
struct Accent {
    char16_t spacing = 0;
    char16_t combining = 0;
};

Accent AccentOfDeadKey(int key)
{
    constexpr std::pair<int, Accent> accents[] = {
        {Qt::Key_Dead_Grave, {u'`', u'\u0300'}},
        {Qt::Key_Dead_Acute, {u'\u00B4', u'\u0301'}},
        {Qt::Key_Dead_Circumflex, {u'^', u'\u0302'}},
        {Qt::Key_Dead_Tilde, {u'~', u'\u0303'}},
        {Qt::Key_Dead_Macron, {u'\u00AF', u'\u0304'}},
        {Qt::Key_Dead_Breve, {u'\u02D8', u'\u0306'}},
        {Qt::Key_Dead_Abovedot, {u'\u02D9', u'\u0307'}},
        {Qt::Key_Dead_Diaeresis, {u'\u00A8', u'\u0308'}},
        {Qt::Key_Dead_Abovering, {u'\u00B0', u'\u030A'}},
        {Qt::Key_Dead_Doubleacute, {u'\u02DD', u'\u030B'}},
        {Qt::Key_Dead_Caron, {u'\u02C7', u'\u030C'}},
        {Qt::Key_Dead_Cedilla, {u'\u00B8', u'\u0327'}},
        {Qt::Key_Dead_Ogonek, {u'\u02DB', u'\u0328'}},
    };
    for (const auto& [dead, accent] : accents) {
        if (dead == key) return accent;
    }
    return {};
}

// What a dead key's accent and the key after it type: the letter with the accent where one
// character is that, the accent alone after Space, or else the accent and then the key's own.
std::vector<char16_t> WithAccent(Accent accent, std::vector<char16_t> units)
{
    if (units == std::vector<char16_t>{u' '}) return {accent.spacing};
    if (units.size() == 1) {
        const char16_t pair[] = {units.front(), accent.combining};
        const QString composed =
            QString::fromUtf16(pair, 2).normalized(QString::NormalizationForm_C);
        if (composed.size() == 1) return {composed.front().unicode()};
    }
    units.insert(units.begin(), accent.spacing);
    return units;
}

// The accent of the last dead key, until a character takes it.
Accent pendingAccent;

// The character of a key that types one of its own whatever the keyboard's layout, or 0.
char16_t EditingCharacter(int key)
{
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 0x0D;
        case Qt::Key_Escape:
            return 0x1B;
        case Qt::Key_Backspace:
            return 0x08;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return 0x09;
        default:
            return 0;
    }
}

// The printable units of the key's text; a key whose text is a control character (Delete's
// 0x7F, the cursor keys' nothing) types nothing here.
std::vector<char16_t> PrintableUnits(const QString& text)
{
    std::vector<char16_t> units;
    for (const QChar unit : text) {
        if (unit.unicode() < 0x20 || unit.unicode() == 0x7F) return {};
        units.push_back(unit.unicode());
    }
    return units;
}
}  // namespace

KeyCharacters CharactersOfKey(UINT vk, int key, Qt::KeyboardModifiers modifiers,
                              const QString& text)
{
    // The desktop's own key (Super) types nothing in a window.
    if (modifiers & Qt::MetaModifier) return {};
    const bool control = modifiers & Qt::ControlModifier;
    const bool alt = modifiers & Qt::AltModifier;
    if (control && alt) return {};
    if (control) return Characters(WM_CHAR, ControlCode(vk, modifiers & Qt::ShiftModifier));
    if (const char16_t code = EditingCharacter(key))
        return Characters(alt ? WM_SYSCHAR : WM_CHAR, {code});
    return Characters(alt ? WM_SYSCHAR : WM_CHAR, PrintableUnits(text));
}

KeyCharacters CharactersOfKey(const QKeyEvent& event)
{
    KeyCharacters typed =
        CharactersOfKey(VirtualKeyOfKey(event), event.key(), event.modifiers(), event.text());
    if (typed.message == WM_CHAR && pendingAccent.spacing != 0) {
        typed.units = WithAccent(pendingAccent, std::move(typed.units));
        pendingAccent = {};
    }
    return typed;
}

KeyCharacters CharactersOfText(const QString& committed)
{
    if (!committed.isEmpty()) pendingAccent = {};
    return Characters(WM_CHAR, PrintableUnits(committed));
}

bool IsDeadKey(int key)
{
    return AccentOfDeadKey(key).spacing != 0;
}

void RememberDeadKey(int key)
{
    pendingAccent = AccentOfDeadKey(key);
}
