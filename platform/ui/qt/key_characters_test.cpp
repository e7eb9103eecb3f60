// The character messages that keys make on a real window: only keys that type a character give
// one, Alt gives a system character, and each UTF-16 unit of a key's text gives its own message
// with the code page 1251 byte of the unit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>

#include "platform/ui/qt/window_bridge.h"
#include "platform/ui/testing/focused_window_test.h"
#include "platform/ui/window_classes.h"

namespace {
// A window that keeps the character messages it gets.
class TypingWnd : public CWnd {
public:
    struct Typed {
        UINT message;
        unsigned byte;
        bool operator==(const Typed&) const = default;
    };
    std::vector<Typed> typed;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CHAR || message == WM_SYSCHAR)
            typed.push_back({message, static_cast<unsigned>(wParam)});
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

void PrintTo(const TypingWnd::Typed& t, std::ostream* os)
{
    *os << (t.message == WM_CHAR ? "WM_CHAR " : "WM_SYSCHAR ") << std::hex << "0x" << t.byte;
}

using KeyCharacters = FocusedWindowTest<TypingWnd>;

TEST_F(KeyCharacters, EachKeyGivesTheCharactersThatThePlatformGives)
{
    constexpr UINT C = WM_CHAR;
    constexpr UINT S = WM_SYSCHAR;
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    struct Case {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;  // as the X desktop gives it
        std::vector<TypingWnd::Typed> expected;
    };
    const std::vector<Case> cases{
        {"letter", Qt::Key_A, none, "a", {{C, 'a'}}},
        {"Shift+letter", Qt::Key_A, Qt::ShiftModifier, "A", {{C, 'A'}}},
        {"Cyrillic letter", 0x416, none, "ж", {{C, 0xE6}}},
        {"Enter", Qt::Key_Return, none, "\r", {{C, 0x0D}}},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", {{C, 0x0D}}},
        {"Shift+Enter", Qt::Key_Return, Qt::ShiftModifier, "\r", {{C, 0x0D}}},
        {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier, "\r", {{C, 0x0A}}},
        {"Escape", Qt::Key_Escape, none, "\x1B", {{C, 0x1B}}},
        {"Backspace", Qt::Key_Backspace, none, "\b", {{C, 0x08}}},
        {"Tab", Qt::Key_Tab, none, "\t", {{C, 0x09}}},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, "", {{C, 0x09}}},
        {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, "\x01", {{C, 0x01}}},
        {"Ctrl+A without its control text", Qt::Key_A, Qt::ControlModifier, "a", {{C, 0x01}}},
        {"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "\x1A", {{C, 0x1A}}},
        {"Ctrl+[", Qt::Key_BracketLeft, Qt::ControlModifier, "\x1B", {{C, 0x1B}}},
        {"Ctrl+1", Qt::Key_1, Qt::ControlModifier, "1", {}},
        {"Alt+Q", Qt::Key_Q, Qt::AltModifier, "q", {{S, 'q'}}},
        {"Alt+1", Qt::Key_1, Qt::AltModifier, "1", {{S, '1'}}},
        {"Ctrl+Alt+Q", Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, "q", {}},
        {"Super+A", Qt::Key_A, Qt::MetaModifier, "a", {}},
        {"Delete", Qt::Key_Delete, none, "\x7F", {}},
        {"keypad Delete", Qt::Key_Delete, Qt::KeypadModifier, "\x7F", {}},
        {"Left", Qt::Key_Left, none, "", {}},
        {"F5", Qt::Key_F5, none, "", {}},
        {"keypad 7", Qt::Key_7, Qt::KeypadModifier, "7", {{C, '7'}}},
        {"keypad +", Qt::Key_Plus, Qt::KeypadModifier, "+", {{C, '+'}}},
        {"composed guillemet", Qt::Key_guillemotleft, none, "«", {{C, 0xAB}}},
        {"composed e acute, outside the code page", Qt::Key_Eacute, none, "é", {{C, '?'}}},
        {"emoji of two UTF-16 units", Qt::Key_unknown, none, "😀", {{C, '?'}, {C, '?'}}},
    };
    for (const Case& c : cases) {
        window.typed.clear();
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, c.text);
        QApplication::sendEvent(Client(), &press);
        QKeyEvent release(QEvent::KeyRelease, c.key, c.modifiers, c.text);
        QApplication::sendEvent(Client(), &release);
        EXPECT_EQ(window.typed, c.expected) << c.what;
    }
}

TEST_F(KeyCharacters, TextThatTheInputMethodComposedGivesOneCharacterForEachUnit)
{
    EXPECT_TRUE(Client()->testAttribute(Qt::WA_InputMethodEnabled));
    QInputMethodEvent composed;
    composed.setCommitString("«é");
    QApplication::sendEvent(Client(), &composed);
    QInputMethodEvent preedit("e", {});  // still being composed: nothing yet
    QApplication::sendEvent(Client(), &preedit);
    EXPECT_EQ(window.typed, (std::vector<TypingWnd::Typed>{{WM_CHAR, 0xAB}, {WM_CHAR, '?'}}));
}

// A dead key types nothing; the key after it types the letter with the accent where there is
// one, the accent alone after Space, else the accent and the key's own character. With the
// desktop's input method, which takes the dead key's press and composes what it can, the
// window sees only the dead key's release and the key that did not combine.
TEST_F(KeyCharacters, ADeadKeysAccentIsTypedWithTheNextKeyOrBeforeIt)
{
    struct Case {
        const char* what;
        int dead;
        bool inputMethodTakesThePress;
        int key;
        QString text;
        std::vector<unsigned> expected;
    };
    const std::vector<Case> cases{
        {"grave, q", Qt::Key_Dead_Grave, false, Qt::Key_Q, "q", {'`', 'q'}},
        {"diaeresis, Cyrillic e", Qt::Key_Dead_Diaeresis, false, 0x415, "е", {0xB8}},
        {"circumflex, Space", Qt::Key_Dead_Circumflex, false, Qt::Key_Space, " ", {'^'}},
        {"grave, q, through the input method",
         Qt::Key_Dead_Grave,
         true,
         Qt::Key_Q,
         "q",
         {'`', 'q'}},
        {"tilde, Left: the accent waits", Qt::Key_Dead_Tilde, false, Qt::Key_Left, "", {}},
    };
    for (const Case& c : cases) {
        window.typed.clear();
        QKeyEvent deadPress(QEvent::KeyPress, c.dead, Qt::NoModifier);
        if (!c.inputMethodTakesThePress) QApplication::sendEvent(Client(), &deadPress);
        QKeyEvent deadRelease(QEvent::KeyRelease, c.dead, Qt::NoModifier);
        QApplication::sendEvent(Client(), &deadRelease);
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, c.text);
        QApplication::sendEvent(Client(), &press);
        QKeyEvent release(QEvent::KeyRelease, c.key, Qt::NoModifier, c.text);
        QApplication::sendEvent(Client(), &release);
        std::vector<unsigned> bytes;
        for (const auto& t : window.typed)
            bytes.push_back(t.byte);
        EXPECT_EQ(bytes, c.expected) << c.what;
        QTest::keyClick(Client(), Qt::Key_Space);  // takes an accent still waiting
    }
    // A composed character uses the accent up.
    QKeyEvent deadRelease(QEvent::KeyRelease, Qt::Key_Dead_Acute, Qt::NoModifier);
    QApplication::sendEvent(Client(), &deadRelease);
    QInputMethodEvent composed;
    composed.setCommitString("«");
    QApplication::sendEvent(Client(), &composed);
    window.typed.clear();
    QTest::keyClick(Client(), Qt::Key_Q);
    EXPECT_EQ(window.typed, (std::vector<TypingWnd::Typed>{{WM_CHAR, 'q'}}));
}

TEST_F(KeyCharacters, KeysFromQtTestGiveTheSameAsTheDesktopsKeys)
{
    QTest::keyClick(Client(), Qt::Key_Delete);
    QTest::keyClick(Client(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Client(), Qt::Key_X, Qt::AltModifier);
    QTest::keyClick(Client(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(window.typed,
              (std::vector<TypingWnd::Typed>{{WM_CHAR, 0x01}, {WM_SYSCHAR, 'x'}, {WM_CHAR, 0x09}}));
}
}  // namespace
