#include "platform/ui/qt/key_characters.h"

#include <QKeyEvent>

#include "platform/ui/messages.h"

namespace {
KeyCharacters Characters(UINT message, std::vector<char16_t> units)
{
    return {units.empty() ? 0 : message, std::move(units)};
}

// The control code that Ctrl with the key types, or 0.
char16_t ControlCode(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return char16_t(key - Qt::Key_A + 1);
    switch (key) {
        case Qt::Key_BracketLeft:
            return 0x1B;
        case Qt::Key_Backslash:
            return 0x1C;
        case Qt::Key_BracketRight:
            return 0x1D;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 0x0A;
        case Qt::Key_Backspace:
            return 0x7F;
        case Qt::Key_Space:
            return 0x20;
        default:
            return 0;
    }
}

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

KeyCharacters CharactersOfKey(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    // The desktop's own key (Super) types nothing in a window.
    if (modifiers & Qt::MetaModifier) return {};
    const bool control = modifiers & Qt::ControlModifier;
    const bool alt = modifiers & Qt::AltModifier;
    if (control && alt) return {};
    if (control) {
        const char16_t code = ControlCode(key);
        return Characters(WM_CHAR, code ? std::vector<char16_t>{code} : std::vector<char16_t>{});
    }
    if (const char16_t code = EditingCharacter(key))
        return Characters(alt ? WM_SYSCHAR : WM_CHAR, {code});
    return Characters(alt ? WM_SYSCHAR : WM_CHAR, PrintableUnits(text));
}

KeyCharacters CharactersOfKey(const QKeyEvent& event)
{
    return CharactersOfKey(event.key(), event.modifiers(), event.text());
}

KeyCharacters CharactersOfText(const QString& committed)
{
    return Characters(WM_CHAR, PrintableUnits(committed));
}
